// The about box: its layout, the game hidden while it shows and back as it
// was after OK or Enter, and the picture and icon it shows.

#include "DialogParts.h"
#include "GameDriver.h"
#include "TestSupport.h"

#include "game/Seams.h"
#include "game/Game.h"
#include "ui/AppIcon.h"
#include "ui/Controls.h"
#include "ui/frmAbout.h"
#include "ui/frmCoach.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace TestSupport;

namespace {

// The real main window in the middle of a game, with its seams scripted. The
// window is made after the seams so its start-up already uses them.
struct Board
{
    TempDataFile data; // no data file: the game starts on its defaults
    ScriptedMessages messages;
    ScriptedDice dice;
    RecordedEnd end;
    std::unique_ptr<frmMain> w;
    Board()
    {
        w.reset(new frmMain);
        Action(*w, "mnuAnimation")->setChecked(false);
        w->show();
    }
    // One turn entered (a full house), then the first roll of the next.
    void PlayIntoASecondTurn()
    {
        PlayTurn(*w, dice, messages, {3, 3, 3, 5, 5}, 9);
        RollWith(*w, dice, {6, 6, 2, 1, 4});
    }
};

// Everything of the turn a player could see or the game reads back.
QStringList TurnState(const frmMain &w)
{
    QStringList s;
    for (int i = 0; i < 5; ++i)
        s << QStringLiteral("die %1: face %2 picture %3 at %4,%5")
                 .arg(i)
                 .arg(TurnOf(w).DieValues()[std::size_t(i)])
                 .arg(Die(w, i)->PictureFace())
                 .arg(DieLeft(w, i))
                 .arg(DieTop(w, i));
    s << QStringLiteral("button %1 %2").arg(RollButton(w)->text()).arg(RollButton(w)->isEnabled());
    s << QStringLiteral("rolls %1 phase %2 cursor %3").arg(TurnOf(w).RollCount()).arg(TurnOf(w).RollPhase()).arg(TurnOf(w).KeyCursor());
    s << QStringLiteral("prompts %1 %2 %3")
             .arg(Shown(Label(w, "lblPleaseRoll")))
             .arg(Shown(Label(w, "lblSelectCategory")))
             .arg(Shown(Label(w, "lblKeep", 0)));
    const Game &g = TurnOf(w).GameState();
    s << QStringLiteral("player %1 of %2").arg(g.CurrentSeat()).arg(g.Seats());
    for (int k = 1; k <= 14; ++k)
        s << QStringLiteral("slot %1: %2").arg(k).arg(g.Score(g.CurrentSeat(), k));
    for (int k = 1; k <= 13; ++k)
        s << QStringLiteral("cell %1: '%2' raised %3").arg(k).arg(Cell(w, k)->Caption()).arg(Raised(w, k));
    for (const CaptionLabel *t : {Label(w, "lblLeftTotal"), Label(w, "lblRightTotal"), Label(w, "lblBonusTotal"), Label(w, "lblTotal")})
        s << QStringLiteral("total %1").arg(t->Caption());
    return s;
}

int Luma(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

} // namespace

class tst_frmAbout : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void boxIsTitleLessFixedAndCaptioned();
    void aboutHidesTheGameAndOKBringsItBackAsItWas();
    void aboutHidesTheCoachWithTheGame();
    void enterClosesLikeOK_data();
    void enterClosesLikeOK();
    void escapeLeavesTheBoxOpen();
    void gameComesBackHoweverTheBoxCloses();
    void realModalShowingEndsWithTheGameBack();
    void pictureShowsWhiteDiceOnADarkGround();
    void iconComesInEveryDesktopSize();
    void applicationIconArrivesAfterTheFirstPaint();

};

void tst_frmAbout::controlsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("imgMain") << "imgMain" << "frmAbout" << QRect(120, 120, 2190, 1755);
    QTest::newRow("picTitle") << "picTitle" << "frmAbout" << QRect(2400, 120, 1575, 655);
    QTest::newRow("lblTitle") << "lblTitle" << "picTitle" << QRect(0, 0, 1095, 375);
    QTest::newRow("lblVersion") << "lblVersion" << "picTitle" << QRect(600, 360, 855, 255);
    QTest::newRow("lblInfo") << "lblInfo" << "frmAbout" << QRect(2520, 840, 1335, 855);
    QTest::newRow("cmdOK") << "cmdOK" << "frmAbout" << QRect(2520, 1800, 1335, 375);
    QTest::newRow("lblProgrammer") << "lblProgrammer" << "frmAbout" << QRect(60, 1920, 2295, 375);
}

void tst_frmAbout::controlsStandWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QWidget owner;
    frmAbout box(&owner);
    QWidget *w = Child(&box, name);
    QVERIFY(w);
    QWidget *parent = w->parentWidget();
    QCOMPARE(container == QLatin1String("frmAbout") ? parent == &box : parent->objectName() == container, true);
    QCOMPARE(Twips::Left(w), twips.left());
    QCOMPARE(Twips::Top(w), twips.top());
    QCOMPARE(Twips::Width(w), Twips::FromPx(Twips::ToPx(twips.width())));
    QCOMPARE(Twips::Height(w), Twips::FromPx(Twips::ToPx(twips.height())));
}

void tst_frmAbout::boxIsTitleLessFixedAndCaptioned()
{
    QWidget owner;
    frmAbout box(&owner);
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(box.windowTitle().isEmpty());
    QCOMPARE(box.minimumSize(), QSize(Twips::ToPx(4065), Twips::ToPx(2295)));
    QCOMPARE(box.maximumSize(), box.minimumSize());
    QCOMPARE(box.parentWidget(), &owner);

    CaptionLabel *title = TestSupport::Caption(box, "lblTitle");
    CaptionLabel *version = TestSupport::Caption(box, "lblVersion");
    CaptionLabel *info = TestSupport::Caption(box, "lblInfo");
    CaptionLabel *programmer = TestSupport::Caption(box, "lblProgrammer");
    QPushButton *ok = TestSupport::Button(box, "cmdOK");
    QCOMPARE(title->Caption(), QStringLiteral("Tarno"));
    QCOMPARE(title->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(title->font().pointSizeF(), 18.0);
    QVERIFY(title->font().bold());
    QVERIFY(title->Alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(version->Caption(), QStringLiteral("Version 1.0"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    for (CaptionLabel *line : {info, programmer}) {
        QVERIFY(!line->Caption().trimmed().isEmpty());
        QCOMPARE(line->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(line->font().pointSizeF(), 8.25);
        QVERIFY(line->Alignment().testFlag(Qt::AlignHCenter));
    }
    // Every caption fits its label in the faces the program names.
    for (CaptionLabel *label : {title, version, info, programmer})
        QVERIFY2(label->CaptionFits(), qPrintable(label->objectName() + QLatin1String(": ") + label->Caption()));
    QVERIFY(!box.windowIcon().pixmap(32).isNull());
}

void tst_frmAbout::aboutHidesTheGameAndOKBringsItBackAsItWas()
{
    Board game;
    frmMain &w = *game.w;
    game.PlayIntoASecondTurn();
    QVERIFY(Shown(Label(w, "lblKeep", 0))); // between rolls, dice free to move
    const QStringList before = TurnState(w);
    const auto askedBefore = game.messages.asked.size();
    const QRect frameBefore = w.frameGeometry();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    ScriptedModals modals;
    bool stepRan = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *dialog) {
        stepRan = true;
        auto *box = qobject_cast<frmAbout *>(dialog);
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &w);
        // The box alone on the screen, centred where the game stands.
        QVERIFY(box->isVisible());
        QVERIFY(!w.isVisible());
        QVERIFY(qAbs(box->geometry().center().x() - frameBefore.center().x()) <= 1);
        QVERIFY(qAbs(box->geometry().center().y() - frameBefore.center().y()) <= 1);
        QTest::mouseClick(TestSupport::Button(*box, "cmdOK"), Qt::LeftButton);
        QVERIFY(!box->isVisible());
        QVERIFY(w.isVisible());
    });
    Action(w, "mnuAbout")->trigger();

    QVERIFY(stepRan);
    QCOMPARE(modals.shown, QStringList{QStringLiteral("frmAbout")});
    QVERIFY(w.isVisible());
    QCOMPARE(w.frameGeometry(), frameBefore);
    QCOMPARE(TurnState(w), before);
    QCOMPARE(lastClosed.count(), 0);
    QCOMPARE(game.end.count, 0);
    QCOMPARE(game.messages.asked.size(), askedBefore);

    // And the turn goes on from there: a die moves down, the button offers a roll.
    ClickDie(w, 4);
    QCOMPARE(DieTop(w, 4), 960);
    QCOMPARE(RollButton(w)->text(), QStringLiteral("Roll"));
}

void tst_frmAbout::aboutHidesTheCoachWithTheGame()
{
    Board game;
    frmMain &w = *game.w;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_H, Qt::ControlModifier);
    auto *coach = w.findChild<frmCoach *>(QStringLiteral("frmCoach"));
    QVERIFY(coach);
    QVERIFY(coach->isVisible());
    const QRect coachBefore = coach->geometry();

    ScriptedModals modals;
    bool stepRan = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *dialog) {
        stepRan = true;
        auto *box = qobject_cast<frmAbout *>(dialog);
        QVERIFY(box);
        // The box alone on the screen: neither the game nor its coach.
        QVERIFY(box->isVisible());
        QVERIFY(!w.isVisible());
        QVERIFY(!coach->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        QVERIFY(!box->isVisible());
    });
    Action(w, "mnuAbout")->trigger();

    QVERIFY(stepRan);
    QVERIFY(w.isVisible());
    QVERIFY(coach->isVisible());
    QCOMPARE(coach->geometry(), coachBefore);
    // Hidden by the box is not closed by the player: the option stays on.
    QVERIFY(Action(w, "mnuCoach")->isChecked());

    // Closed again so that later cases start without the coach remembered.
    Action(w, "mnuCoach")->trigger();
    QVERIFY(!coach->isVisible());
}

void tst_frmAbout::enterClosesLikeOK_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
}

void tst_frmAbout::enterClosesLikeOK()
{
    QFETCH(int, key);
    Board game;
    frmMain &w = *game.w;
    game.PlayIntoASecondTurn();
    const QStringList before = TurnState(w);
    const auto askedBefore = game.messages.asked.size();
    ScriptedModals modals;
    bool closedByKey = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *dialog) {
        QVERIFY(!w.isVisible());
        QTest::keyClick(dialog, Qt::Key(key));
        closedByKey = !dialog->isVisible() && w.isVisible();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    });
    Action(w, "mnuAbout")->trigger();
    QVERIFY(closedByKey);
    QVERIFY(w.isVisible());
    // The Enter went to the box alone: the game did not roll or accept.
    QCOMPARE(TurnState(w), before);
    QCOMPARE(game.messages.asked.size(), askedBefore);
}

void tst_frmAbout::escapeLeavesTheBoxOpen()
{
    Board game;
    frmMain &w = *game.w;
    ScriptedModals modals;
    bool stillOpen = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        stillOpen = dialog->isVisible() && !w.isVisible();
        QTest::mouseClick(TestSupport::Button(*static_cast<frmAbout *>(dialog), "cmdOK"), Qt::LeftButton);
    });
    Action(w, "mnuAbout")->trigger();
    QVERIFY(stillOpen);
    QVERIFY(w.isVisible());
}

void tst_frmAbout::gameComesBackHoweverTheBoxCloses()
{
    // A window manager may close the box without OK; the program must not be
    // left with no window on the screen, nor end.
    Board game;
    frmMain &w = *game.w;
    const QStringList before = TurnState(w);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    ScriptedModals modals;
    bool hidden = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *) { hidden = !w.isVisible(); });
    Action(w, "mnuAbout")->trigger(); // the double closes the box as its close box would
    QVERIFY(hidden);
    QVERIFY(w.isVisible());
    QCOMPARE(TurnState(w), before);
    QCOMPARE(lastClosed.count(), 0);
    QCOMPARE(game.end.count, 0);
}

void tst_frmAbout::realModalShowingEndsWithTheGameBack()
{
    // Without the test double: the box runs its own modal loop, and closing
    // it while the game is hidden must neither end the program nor leave it
    // without a window.
    Board game;
    frmMain &w = *game.w;
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool hiddenWhileOpen = false;
    QTimer::singleShot(0, &w, [&] {
        auto *box = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        QVERIFY(box);
        hiddenWhileOpen = !w.isVisible();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Action(w, "mnuAbout")->trigger();
    QVERIFY(hiddenWhileOpen);
    QVERIFY(w.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(lastClosed.count(), 0);
}

void tst_frmAbout::pictureShowsWhiteDiceOnADarkGround()
{
    QWidget owner;
    frmAbout box(&owner);
    const QLabel *picture = TestSupport::Part<QLabel>(box, "imgMain");
    const QPixmap shown = picture->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.deviceIndependentSize().toSize(), picture->size());
    QVERIFY(picture->hasScaledContents());

    const QImage img = frmAbout::PaintPicture(QSize(146, 117), 2.0).toImage();
    QCOMPARE(img.size(), QSize(292, 234));
    // Dark in every corner.
    for (const QPoint &corner : {QPoint(1, 1), QPoint(img.width() - 2, 1), QPoint(1, img.height() - 2),
                                 QPoint(img.width() - 2, img.height() - 2)})
        QVERIFY2(Luma(img.pixel(corner)) < 60, qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    int white = 0, black = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const int l = Luma(img.pixel(x, y));
            white += l > 225;
            black += l < 25;
            dark += l < 90;
        }
    }
    const int all = img.width() * img.height();
    // Much of it white dice, the rest mostly dark ground, with black pips.
    QVERIFY2(white > all / 8, qPrintable(QString::number(white)));
    QVERIFY2(dark > all / 4, qPrintable(QString::number(dark)));
    QVERIFY(black > 0);

    // The pile stands on its base of three: the dice span more of the width
    // in the lowest third of the picture than in the highest.
    auto whiteSpan = [&](int fromY, int toY) {
        int left = img.width(), right = -1;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (Luma(img.pixel(x, y)) > 225) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        return right - left;
    };
    const int lower = whiteSpan(img.height() * 2 / 3, img.height());
    const int upper = whiteSpan(0, img.height() / 3);
    QVERIFY2(upper > 0 && lower > upper + img.width() / 6,
             qPrintable(QStringLiteral("%1 %2").arg(lower).arg(upper)));
}

void tst_frmAbout::iconComesInEveryDesktopSize()
{
    const QIcon icon = TarnoIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int px : {16, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(sizes.contains(QSize(px, px)), qPrintable(QString::number(px)));
        // Each size loads: the tile fills the middle, the corner is clear.
        const QImage img = icon.pixmap(QSize(px, px), 1.0).toImage();
        QCOMPARE(img.size(), QSize(px, px));
        QCOMPARE(qAlpha(img.pixel(px / 2, px / 2)), 255);
        QVERIFY(qAlpha(img.pixel(0, 0)) < 128);
    }
}

void tst_frmAbout::applicationIconArrivesAfterTheFirstPaint()
{
    QGuiApplication::setWindowIcon(QIcon());
    QWidget window;
    window.resize(120, 80);
    SetApplicationIconAfterFirstPaint(&window);
    QCoreApplication::processEvents();
    QVERIFY(QGuiApplication::windowIcon().isNull());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
    QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(256, 256)));
    QCOMPARE(window.windowIcon().availableSizes(), QGuiApplication::windowIcon().availableSizes());
    QGuiApplication::setWindowIcon(QIcon());
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
