// Which language the game shows: the desktop's first language that the game
// has, English before any later choice, English when nothing fits; the
// translations carried and installed, with Qt's own texts beside them.

#include "game/CoachLog.h"
#include "game/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

class tst_language : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Language::Install(QString()); }

    void choose_data();
    void choose();
    void carriesEveryTranslation();
    void installsAndRemoves_data();
    void installsAndRemoves();
    void unknownLanguageShowsEnglish();
    void desktopLanguage();
    void pointsFollowTheLanguageShown();
};

void tst_language::choose_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("chosen");

    const QStringList ours{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
    QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << ours << "de";
    QTest::newRow("Austrian German takes German") << QStringList{"de-AT"} << ours << "de";
    QTest::newRow("French of Canada") << QStringList{"fr-CA", "en-US"} << ours << "fr";
    QTest::newRow("Spanish with an underscore") << QStringList{"es_MX"} << ours << "es";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << ours << "";
    QTest::newRow("C locale") << QStringList{"C"} << ours << "";
    QTest::newRow("first one the game has") << QStringList{"it-IT", "pt-BR", "es-ES", "de-DE"} << ours << "es";
    QTest::newRow("none the game has") << QStringList{"it-IT", "ja-JP"} << ours << "";
    QTest::newRow("nothing preferred") << QStringList{} << ours << "";
    QTest::newRow("a region's own translation wins")
        << QStringList{"pt-BR"} << QStringList{"pt", "pt_BR"} << "pt_BR";
    QTest::newRow("a language's for its regions") << QStringList{"pt-PT"} << QStringList{"pt", "pt_BR"} << "pt";
    QTest::newRow("no translations at all") << QStringList{"de-DE"} << QStringList{} << "";
}

void tst_language::choose()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, available);
    QFETCH(QString, chosen);
    QCOMPARE(Language::Choose(preferred, available), chosen);
}

void tst_language::carriesEveryTranslation()
{
    // English is the source text; each other language is one compiled file,
    // one for each language the build lists.
    QStringList listed = QStringLiteral(TARNO_LANGUAGES).split(QLatin1Char(','));
    listed.sort();
    QVERIFY(listed.contains(QStringLiteral("de")));
    QCOMPARE(Language::Available(), listed);
}

void tst_language::installsAndRemoves_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("roll");
    QTest::addColumn<QString>("qtCancel"); // a text of Qt's own, from its translations
    QTest::newRow("de") << "de" << QStringLiteral("Würfeln") << QStringLiteral("Abbrechen");
    QTest::newRow("fr") << "fr" << QStringLiteral("Lancer") << QStringLiteral("Annuler");
    QTest::newRow("es") << "es" << QStringLiteral("Tirar") << QStringLiteral("Cancelar");
}

void tst_language::installsAndRemoves()
{
    QFETCH(QString, code);
    QFETCH(QString, roll);
    QFETCH(QString, qtCancel);
    QVERIFY(Language::Install(code));
    QCOMPARE(Language::Shown().name().left(2), code);
    QCOMPARE(QCoreApplication::translate("TurnModel", "Roll"), roll);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancel);

    QVERIFY(Language::Install(QString()));
    QCOMPARE(Language::Shown().language(), QLocale::English);
    QCOMPARE(QCoreApplication::translate("TurnModel", "Roll"), QStringLiteral("Roll"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void tst_language::pointsFollowTheLanguageShown()
{
    // The coach's points in the language shown as it changes, back and forth,
    // with no thousands separator in any.
    const std::pair<const char *, const char *> shown[] = {
        {"", "1234.50"}, {"de", "1234,50"}, {"", "1234.50"}, {"fr", "1234,50"}, {"es", "1234,50"}, {"", "-0.25"},
    };
    for (const auto &[code, text] : shown) {
        QVERIFY(Language::Install(QLatin1String(code)));
        QCOMPARE(Coach::Points(QLatin1String(text).startsWith(QLatin1Char('-')) ? -0.25 : 1234.5), QLatin1String(text));
    }
}

void tst_language::unknownLanguageShowsEnglish()
{
    QVERIFY(Language::Install(QStringLiteral("de")));
    // A language the game does not carry replaces the one shown by English,
    // not by a mix of the two.
    QVERIFY(!Language::Install(QStringLiteral("xx")));
    QCOMPARE(Language::Shown().language(), QLocale::English);
    QCOMPARE(QCoreApplication::translate("TurnModel", "Roll"), QStringLiteral("Roll"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void tst_language::desktopLanguage()
{
    // Run by CTest under several desktops' settings (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG), each with the language the game must show there.
    if (!qEnvironmentVariableIsSet("TARNO_TEST_EXPECTED_LANGUAGE"))
        QSKIP("run by CTest with a desktop's language settings");
    const QString expected = qEnvironmentVariable("TARNO_TEST_EXPECTED_LANGUAGE");
    Language::InstallFromDesktop();
    if (expected == QLatin1String("en")) {
        QCOMPARE(Language::Shown().language(), QLocale::English);
        QCOMPARE(QCoreApplication::translate("TurnModel", "Roll"), QStringLiteral("Roll"));
    } else {
        QCOMPARE(Language::Shown().name().left(2), expected);
        QVERIFY(QCoreApplication::translate("TurnModel", "Roll") != QLatin1String("Roll"));
    }
}

QTEST_GUILESS_MAIN(tst_language)
#include "tst_language.moc"
