// The about box: its layout, the owner hidden while it shows and back after
// OK or Enter, and the picture it paints.

#include "tests/support/TestSupport.h"
#include "game/Seams.h"
#include "ui/AppIcon.h"
#include "ui/Controls.h"
#include "ui/frmAbout.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using TestSupport::Child;

namespace {

// Stands in for the main window: a window with some state of its own that
// the about box must leave alone.
struct StandInOwner
{
    QMainWindow window;
    QLabel *state = nullptr;
    StandInOwner()
    {
        window.setFixedSize(305, 304);
        window.move(200, 150);
        state = new QLabel(QStringLiteral("Player 1's turn. Please roll."), &window);
        window.show();
    }
};

int Luma(QRgb c) { return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000; }

} // namespace

class tst_frmAbout : public QObject
{
    Q_OBJECT

private slots:
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void boxIsTitleLessFixedAndCaptioned();
    void ownerHiddenWhileShowingAndBackAfterOK();
    void enterClosesLikeOK_data();
    void enterClosesLikeOK();
    void escapeLeavesTheBoxOpen();
    void ownerComesBackHoweverTheBoxCloses();
    void pictureShowsWhiteDiceOnADarkGround();
    void iconComesInEveryDesktopSize();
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
    StandInOwner owner;
    frmAbout box(&owner.window);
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
    StandInOwner owner;
    frmAbout box(&owner.window);
    QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(box.windowTitle().isEmpty());
    QCOMPARE(box.minimumSize(), QSize(Twips::ToPx(4065), Twips::ToPx(2295)));
    QCOMPARE(box.maximumSize(), box.minimumSize());
    QCOMPARE(box.parentWidget(), &owner.window);

    QCOMPARE(box.lblTitle->Caption(), QStringLiteral("Tarno"));
    QCOMPARE(box.lblTitle->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(box.lblTitle->font().pointSizeF(), 18.0);
    QVERIFY(box.lblTitle->font().bold());
    QVERIFY(box.lblTitle->Alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(box.lblVersion->Caption(), QStringLiteral("Version 1.0"));
    QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
    QVERIFY(box.cmdOK->isDefault());
    for (VbLabel *line : {box.lblInfo, box.lblProgrammer}) {
        QVERIFY(!line->Caption().trimmed().isEmpty());
        QCOMPARE(line->font().family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(line->font().pointSizeF(), 8.25);
        QVERIFY(line->Alignment().testFlag(Qt::AlignHCenter));
    }
    // Every caption fits its label in the faces the program names.
    for (VbLabel *label : {box.lblTitle, box.lblVersion, box.lblInfo, box.lblProgrammer})
        QVERIFY2(label->CaptionFits(), qPrintable(label->objectName() + QLatin1String(": ") + label->Caption()));
    QVERIFY(!box.windowIcon().pixmap(32).isNull());
}

void tst_frmAbout::ownerHiddenWhileShowingAndBackAfterOK()
{
    StandInOwner owner;
    const QString stateBefore = owner.state->text();
    const QRect ownerFrame = owner.window.frameGeometry();
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    TestSupport::ScriptedModals modals;
    bool stepRan = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *dialog) {
        stepRan = true;
        auto *box = qobject_cast<frmAbout *>(dialog);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!owner.window.isVisible());
        // Centred on where the owner stands.
        QVERIFY(qAbs(box->geometry().center().x() - ownerFrame.center().x()) <= 1);
        QVERIFY(qAbs(box->geometry().center().y() - ownerFrame.center().y()) <= 1);
        QTest::mouseClick(box->cmdOK, Qt::LeftButton);
        QVERIFY(!box->isVisible());
        QVERIFY(owner.window.isVisible());
    });

    frmAbout box(&owner.window);
    // Loading the box is showing it: before that the owner stays put.
    QVERIFY(owner.window.isVisible());
    const int result = Seams::ShowModal(&box, &owner.window);
    QVERIFY(stepRan);
    QCOMPARE(modals.shown, QStringList{QStringLiteral("frmAbout")});
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(owner.window.isVisible());
    QCOMPARE(owner.state->text(), stateBefore);
    QCOMPARE(owner.window.frameGeometry(), ownerFrame);
    QCOMPARE(lastClosed.count(), 0);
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
    StandInOwner owner;
    TestSupport::ScriptedModals modals;
    bool closedByKey = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *dialog) {
        QVERIFY(!owner.window.isVisible());
        QTest::keyClick(dialog, Qt::Key(key));
        closedByKey = !dialog->isVisible() && owner.window.isVisible();
    });
    frmAbout box(&owner.window);
    QCOMPARE(Seams::ShowModal(&box, &owner.window), int(QDialog::Accepted));
    QVERIFY(closedByKey);
    QVERIFY(owner.window.isVisible());
}

void tst_frmAbout::escapeLeavesTheBoxOpen()
{
    StandInOwner owner;
    TestSupport::ScriptedModals modals;
    bool stillOpen = false;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *dialog) {
        QTest::keyClick(dialog, Qt::Key_Escape);
        stillOpen = dialog->isVisible() && !owner.window.isVisible();
        QTest::mouseClick(static_cast<frmAbout *>(dialog)->cmdOK, Qt::LeftButton);
    });
    frmAbout box(&owner.window);
    QCOMPARE(Seams::ShowModal(&box, &owner.window), int(QDialog::Accepted));
    QVERIFY(stillOpen);
    QVERIFY(owner.window.isVisible());
}

void tst_frmAbout::ownerComesBackHoweverTheBoxCloses()
{
    // A window manager may close the box without OK; the program must not be
    // left with no window on the screen, nor end.
    StandInOwner owner;
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    TestSupport::ScriptedModals modals;
    modals.OnNext(QStringLiteral("frmAbout"), [&](QDialog *) { QVERIFY(!owner.window.isVisible()); });
    frmAbout box(&owner.window);
    Seams::ShowModal(&box, &owner.window);
    QVERIFY(!box.isVisible());
    QVERIFY(owner.window.isVisible());
    QCOMPARE(lastClosed.count(), 0);
}

void tst_frmAbout::pictureShowsWhiteDiceOnADarkGround()
{
    StandInOwner owner;
    frmAbout box(&owner.window);
    const QPixmap shown = box.imgMain->pixmap();
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.deviceIndependentSize().toSize(), box.imgMain->size());
    QVERIFY(box.imgMain->hasScaledContents());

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

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
