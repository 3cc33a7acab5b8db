// The main window's labels and its button painted from kept pictures: what
// reaches the window is, pixel for pixel, what drawing each gives, on the
// light and the dark desktop, at 100% and 200%, in each state of a turn and
// of the button; a label repainted as it was is copied, not drawn; and a
// transparent label over anything but one plain colour is drawn, never copied.

#include "GameDriver.h"
#include "PaintCount.h"
#include "TestSupport.h"

#include "ui/Controls.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTest>

#include <memory>

using namespace TestSupport;

namespace {

enum class State { FirstRoll, DiceMoved, Accepted, CursorOnCategory, EntryMade };

QPalette DarkDesktop()
{
    QPalette p;
    const QColor window(53, 53, 53), text(238, 238, 236), base(45, 45, 45), button(69, 69, 69);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    return p;
}

// The window painted whole, every control anew, on pixels of the format
// its backing store has.
QImage Painted(QWidget *window)
{
    const qreal ratio = window->devicePixelRatio();
    QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    window->render(&image);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(State)

class tst_keptcaptions : public QObject, private GameDoubles
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void picturesGiveWhatDrawingGives_data();
    void picturesGiveWhatDrawingGives();
    void anUnchangedLabelIsCopied();
    void aLabelOverAnythingButOneColourIsDrawn_data();
    void aLabelOverAnythingButOneColourIsDrawn();
    void aButtonCopiedIsTheButtonDrawn_data();
    void aButtonCopiedIsTheButtonDrawn();

private:
    std::unique_ptr<frmMain> w;
    QPalette m_desktop;

    void MakeWindow()
    {
        w.reset(new frmMain);
        Action(*w, "mnuAnimation")->setChecked(false);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        RunQueued();
    }
};

void tst_keptcaptions::init()
{
    MakeDoubles();
    m_desktop = QApplication::palette();
}

void tst_keptcaptions::cleanup()
{
    w.reset();
    QApplication::setPalette(m_desktop);
    CaptionLabel::SetKeptPictures(true);
    CommandButton::SetKeptPictures(true);
    DropDoubles();
}

void tst_keptcaptions::picturesGiveWhatDrawingGives_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("zoom");
    const std::pair<const char *, State> states[] = {
        {"waiting for the first roll", State::FirstRoll},
        {"a die moved to the roll row", State::DiceMoved},
        {"accepted, the open cells raised", State::Accepted},
        {"the keyboard's cursor on a cell", State::CursorOnCategory},
        {"an entry made, shown on the felt", State::EntryMade},
    };
    for (const auto &[name, state] : states) {
        for (bool dark : {false, true}) {
            for (int zoom : {100, 200})
                QTest::addRow("%s, %s, %d%%", name, dark ? "dark" : "light", zoom) << state << dark << zoom;
        }
    }
}

void tst_keptcaptions::picturesGiveWhatDrawingGives()
{
    QFETCH(State, state);
    QFETCH(bool, dark);
    QFETCH(int, zoom);
    if (dark)
        QApplication::setPalette(DarkDesktop());
    const ZoomedScreen screen;
    ZoomedScreen::Remember(zoom);
    MakeWindow();
    switch (state) {
    case State::FirstRoll:
        break;
    case State::DiceMoved:
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        ClickDie(*w, 1);
        break;
    case State::Accepted:
    case State::CursorOnCategory:
    case State::EntryMade:
        if (state == State::CursorOnCategory)
            Action(*w, "mnuUseKeyboard")->setChecked(true);
        RollWith(*w, *dice, {1, 2, 3, 4, 6});
        messages->Answer(QMessageBox::Yes); // "Are you satisfied with the roll?"
        ClickRoll(*w);
        if (state == State::EntryMade)
            ClickCategory(*w, 13);
        break;
    }
    RunQueued();

    CaptionLabel::SetKeptPictures(false);
    CommandButton::SetKeptPictures(false);
    const QImage drawn = Painted(w.get());
    QVERIFY(!drawn.isNull());
    CaptionLabel::SetKeptPictures(true);
    CommandButton::SetKeptPictures(true);
    // The first paint keeps the pictures, the second copies them.
    QCOMPARE(Painted(w.get()), drawn);
    const quint64 copied = CaptionLabel::CaptionsCopied();
    const quint64 drawnBefore = CaptionLabel::CaptionsDrawn();
    const quint64 buttons = CommandButton::PicturesCopied();
    const QImage kept = Painted(w.get());
    QCOMPARE(CommandButton::PicturesCopied() - buttons, quint64(1)); // Roll or Accept
    // Every caption of the window stands on its own fill or one plain colour:
    // each is copied, none drawn (seven show before the first roll).
    QCOMPARE(CaptionLabel::CaptionsDrawn() - drawnBefore, quint64(0));
    QVERIFY2(CaptionLabel::CaptionsCopied() - copied >= 7,
             qPrintable(QStringLiteral("%1 labels copied").arg(CaptionLabel::CaptionsCopied() - copied)));
    if (kept != drawn) {
        kept.save(QStringLiteral("kept.png"));
        drawn.save(QStringLiteral("drawn.png"));
    }
    QVERIFY2(kept == drawn, "the copied labels differ from the drawn ones (kept.png, drawn.png)");
}

void tst_keptcaptions::anUnchangedLabelIsCopied()
{
    // A die moved to the roll row and back uncovers the marks and the felt
    // under it; moved again, the same marks are repainted as they were.
    MakeWindow();
    RollWith(*w, *dice, {1, 2, 3, 4, 6});
    ClickDie(*w, 1);
    RunQueued();
    ClickDie(*w, 1);
    RunQueued();
    const quint64 drawn = CaptionLabel::CaptionsDrawn();
    const quint64 copied = CaptionLabel::CaptionsCopied();
    ClickDie(*w, 1);
    RunQueued();
    QCOMPARE(CaptionLabel::CaptionsDrawn() - drawn, quint64(0));
    QVERIFY(CaptionLabel::CaptionsCopied() - copied >= 2); // the die's two marks
}

void tst_keptcaptions::aLabelOverAnythingButOneColourIsDrawn_data()
{
    QTest::addColumn<bool>("striped");
    QTest::newRow("one colour under it") << false;
    QTest::newRow("a stripe of another colour under it") << true;
}

void tst_keptcaptions::aLabelOverAnythingButOneColourIsDrawn()
{
    // Three labels of one caption, size and font: one on the window's
    // ground, two on a green one, where a red stripe may run under the first
    // of them. The stripe shows through its label as drawing shows it, and
    // the plain green label's picture never stands for the striped one.
    QFETCH(bool, striped);
    QWidget window;
    window.resize(120, 70);
    auto *plain = new QWidget(&window);
    plain->setGeometry(0, 0, 60, 70);
    plain->setAutoFillBackground(true);
    auto *green = new QWidget(&window);
    green->setGeometry(60, 0, 60, 70);
    green->setAutoFillBackground(true);
    QPalette ground = green->palette();
    ground.setColor(QPalette::Window, QColor(34, 94, 58));
    green->setPalette(ground);
    if (striped) {
        auto *stripe = new QWidget(green);
        stripe->setGeometry(0, 22, 60, 3);
        stripe->setAutoFillBackground(true);
        QPalette red = stripe->palette();
        red.setColor(QPalette::Window, Qt::red);
        stripe->setPalette(red);
    }
    for (const auto &[parent, top] : {std::pair{plain, 15}, std::pair{green, 15}, std::pair{green, 40}}) {
        auto *label = new CaptionLabel(parent, QStringLiteral("0"), Qt::AlignRight);
        label->setGeometry(10, top, 25, 17);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    CaptionLabel::SetKeptPictures(false);
    const QImage drawn = Painted(&window);
    CaptionLabel::SetKeptPictures(true);
    QCOMPARE(Painted(&window), drawn);
    const quint64 copied = CaptionLabel::CaptionsCopied();
    QCOMPARE(Painted(&window), drawn);
    QCOMPARE(CaptionLabel::CaptionsCopied() - copied, quint64(striped ? 2 : 3));
}

void tst_keptcaptions::aButtonCopiedIsTheButtonDrawn_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("state");
    for (bool dark : {false, true}) {
        for (const char *state : {"enabled", "disabled", "held down", "with the focus", "the default"})
            QTest::addRow("%s, %s", state, dark ? "dark" : "light") << dark << QString::fromLatin1(state);
    }
}

void tst_keptcaptions::aButtonCopiedIsTheButtonDrawn()
{
    // Two buttons of one text and size on the window's plain ground, the
    // first as it starts, the second in the state of the row: each is its
    // own drawing whether drawn or copied, never the other's.
    QFETCH(bool, dark);
    QFETCH(QString, state);
    if (dark)
        QApplication::setPalette(DarkDesktop());
    QWidget window;
    window.resize(200, 60);
    window.setAutoFillBackground(true);
    QList<CommandButton *> buttons;
    for (int i = 0; i < 2; ++i) {
        auto *button = new CommandButton(QStringLiteral("Roll"), &window);
        button->setGeometry(10 + 95 * i, 15, 85, 25);
        buttons << button;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CommandButton *button = buttons[1];
    if (state == QLatin1String("disabled"))
        button->setEnabled(false);
    else if (state == QLatin1String("held down"))
        button->setDown(true);
    else if (state == QLatin1String("the default"))
        button->setDefault(true);
    else if (state == QLatin1String("with the focus")) {
        window.activateWindow();
        button->setFocus(Qt::TabFocusReason);
    }

    CommandButton::SetKeptPictures(false);
    const QImage drawn = Painted(&window);
    CommandButton::SetKeptPictures(true);
    QCOMPARE(Painted(&window), drawn);
    const quint64 copied = CommandButton::PicturesCopied();
    QCOMPARE(Painted(&window), drawn);
    QCOMPARE(CommandButton::PicturesCopied() - copied, quint64(2));
    if (state == QLatin1String("with the focus"))
        QVERIFY(button->hasFocus());
}

QTEST_MAIN(tst_keptcaptions)
#include "tst_keptcaptions.moc"
