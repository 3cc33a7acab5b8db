// The main window's controls, menus, start-up and shut-down, and the
// questions and windows that follow the model's moves.

#include "ui/frmMain.h"

#include "data/DataLocation.h"
#include "data/modDatabase.h"
#include "game/OneBased.h"
#include "game/KeptGame.h"
#include "game/modCommon.h"
#include "game/ShownBoard.h"
#include "ui/frmHighScores.h"
#include "ui/frmSummary.h"
#include "ui/Accessibility.h"
#include "ui/Controls.h"
#include "ui/DialogSeams.h"
#include "ui/HelpViewer.h"
#include "ui/frmAbout.h"
#include "ui/frmNewGame.h"
#include "ui/frmPlayers.h"
#include "ui/SeatEnd.h"
#include "ui/Zoom.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <array>


namespace {

// Client area of the window, in twips.
constexpr int ClientWidth = 4575;
constexpr int ClientHeight = 4560;

// The scoreboard's name labels; their tooltips come from the rule table.
struct CategoryRow
{
    const char *objectName;
};

const CategoryRow Categories[14] = {
    {nullptr},
    {"lblOnes"},
    {"lblTwos"},
    {"lblThrees"},
    {"lblFours"},
    {"lblFives"},
    {"lblSixes"},
    {"lbl3OfAKindLbl"},
    {"lbl4ofAKindLbl"},
    {"lblFullHouseLbl"},
    {"lblSmallStraightLbl"},
    {"lblLargeStraightLbl"},
    {"lblTarnoLbl"},
    {"lblChanceLbl"},
};

// The categories' names on the sheet, each with the dots that lead to its
// box: a caption of the board's layout, its dots chosen for each language
// (the names themselves, as said and shown elsewhere, are the rule table's).
const char *const CategoryCaptions[14] = {
    nullptr,
    QT_TRANSLATE_NOOP("frmMain", "Ones...."), QT_TRANSLATE_NOOP("frmMain", "Twos...."),
    QT_TRANSLATE_NOOP("frmMain", "Threes.."), QT_TRANSLATE_NOOP("frmMain", "Fours...."),
    QT_TRANSLATE_NOOP("frmMain", "Fives...."), QT_TRANSLATE_NOOP("frmMain", "Sixes...."),
    QT_TRANSLATE_NOOP("frmMain", "Three of a Kind.."), QT_TRANSLATE_NOOP("frmMain", "Four of a Kind...."),
    QT_TRANSLATE_NOOP("frmMain", "Full House........."), QT_TRANSLATE_NOOP("frmMain", "Small Straight...."),
    QT_TRANSLATE_NOOP("frmMain", "Large Straight..."), QT_TRANSLATE_NOOP("frmMain", "Tarno................"),
    QT_TRANSLATE_NOOP("frmMain", "Chance............."),
};

QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The dice tray: a sunken panel. Most of its repaints (a die moving, a
// prompt shown) lie inside the border, and the style's drawing of the border
// is the dearest part of them: it is drawn only when a paint reaches it.
class DiceTray : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (event->region().subtracted(QRegion(contentsRect())).isEmpty())
            return;
        QFrame::paintEvent(event);
    }
};

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
    , m_turn(new TurnModel(this))
{
    // Built at the zoom remembered: at 100% nothing differs from an unzoomed window.
    Zoom::Apply(FittingZoom());
    BuildWindow();
    Form_Load();
}

frmMain::~frmMain()
{
    qApp->removeEventFilter(this);
}

void frmMain::ApplyApplicationFont()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(Fonts::Sans());
}

// ------------------------------------------------------------- building

void frmMain::BuildWindow()
{
    // A failure of the data file shows its message box from here on.
    Seams::InstallWindowSide();
    // Before any control exists, so that each gets its accessible interface.
    Accessibility::Install();
    setObjectName(QStringLiteral("frmMain"));
    // The window names its face rather than trusting the platform's default.
    setFont(Fonts::Sans());
    setWindowTitle(tr("Tarno"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    Twips::SetFixedSize(client, ClientWidth, ClientHeight);
    client->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(client);

    ilsDie = new DieImageList(this, false);
    ilsDie->setObjectName(QStringLiteral("ilsDie"));
    ilsDieInv = new DieImageList(this, true);
    ilsDieInv->setObjectName(QStringLiteral("ilsDieInv"));

    BuildDiceArea();
    BuildScoreboard();

    cmdRoll = new CommandButton(TurnModel::Shown(TurnModel::RollText), client);
    cmdRoll->setObjectName(QStringLiteral("cmdRoll"));
    cmdRoll->setToolTip(tr("Roll or accept roll."));
    cmdRoll->setDefault(true);
    Twips::Place(cmdRoll, 3120, 4080, 1335, 375);
    connect(cmdRoll, &QPushButton::clicked, this, [this] { cmdRoll_Click(); });

    tmrRoll = m_turn->Timer();
    m_computer = new ComputerPlayer(m_turn, this);
    // At the quick pace a screen reader drops or cuts off the computer's news.
    m_computer->SetListenerPresent([] { return QAccessible::isActive(); });
    connect(m_computer, &ComputerPlayer::keepDecided, this,
            [this](qint16 seat, const Scoring::Dice &dice, unsigned keep) {
                Accessibility::ComputerKept(m_access, seat, dice, keep);
            });

    // Before the view follows the model, so that it finds the board to show.
    m_board = new ShownBoard(m_turn, this);
    connect(m_board, &ShownBoard::changed, this, &frmMain::ShowScoreboard);
    // The seats' names: a click on the scoreboard's caption looks at the next one's.
    connect(fraScoreboard, &CaptionFrame::captionClicked, this, [this] { m_board->Browse(1); });

    BuildMenus();
    LoadComputerStrength();
    mnuKeepGame->setChecked(m_settings.value(Settings::KeepGame));
    ConnectFlow();
    ConnectTurn();
    connect(m_turn, &TurnModel::undoChanged, mnuUndo, &QAction::setEnabled);
    connect(m_turn, &TurnModel::entryUndone, this, [this](qint16, qint16 k, qint16 value) {
        m_board->Return();
        TakeFocus();
        Accessibility::EntryUndone(m_access, k, value);
    });
    // The desktop session ends: the game is kept now, for the session may
    // end the program without a close.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] {
        if (!m_unloaded)
            KeepGame();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (!m_unloaded)
            KeepGame();
    });
    // A window of fixed size, menu bar included, whatever height the
    // desktop's menu font gives that bar: the window manager is told a
    // minimum equal to the maximum, so it offers neither resizing nor
    // maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate(); // the size is needed at once, for centring the window

    // Key preview: the window sees the game's keys before any focused control.
    qApp->installEventFilter(this);

    // What a screen reader finds of the board; its presses come back as clicks.
    BoardControls controls;
    controls.diceArea = picDisplayer;
    controls.scoreboard = fraScoreboard;
    controls.prompts = {lblPleaseRoll, lblSelectCategory};
    for (std::size_t i = 0; i < 5; ++i) {
        controls.dice[i] = imgDie[i];
        controls.dieCaptions[i] = {lblDie[i], lblRoll[i], lblKeep[i]};
    }
    for (int k = 1; k <= 13; ++k) {
        controls.cells[std::size_t(k)] = m_cells[std::size_t(k)];
        controls.categoryNames[std::size_t(k)] = CategoryNameLabel[std::size_t(k)];
    }
    controls.totals = {lblLeftTotal, lblRightTotal, lblBonusTotal, lblTotal};
    controls.totalCaptions = {lblLeftLbl, lblRightLbl, lblBonusLbl, lblTotalLbl};
    controls.menus = {mnuFile, mnuOptions, mnuHelp};
    m_access = Accessibility::AttachMainWindow(this, *m_turn, controls);
    connect(m_access, &BoardAccess::diePressed, this,
            [this](int i) { imgDie_MouseUp(i, Qt::LeftButton, Qt::NoModifier, 0, 0); });
    connect(m_access, &BoardAccess::categoryPressed, this, [this](int k) {
        if (k <= 6)
            lblLeft_Click(k);
        else
            lblRight_Click(k - 6);
    });
}

void frmMain::BuildDiceArea()
{
    auto *frame = new DiceTray(centralWidget());
    picDisplayer = frame;
    frame->setObjectName(QStringLiteral("picDisplayer"));
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Palette::FeltColour);
    frame->setPalette(pal);
    Twips::Place(frame, 150, 120, 4275, 1755);

    // The separator between the keep row and the roll row: a dark and a light rule.
    Line7 = new RuleLine(frame, 4080, 840, 120, 840, Palette::FeltColour.darker(160));
    Line7->setObjectName(QStringLiteral("Line7"));
    Line8 = new RuleLine(frame, 4080, 855, 120, 855, Palette::FeltColour.lighter(140));
    Line8->setObjectName(QStringLiteral("Line8"));

    const QFont promptFont = Fonts::Sans(9.75);
    // "Keep" is a pixel wider than its mark at this size; a hair less letter
    // spacing lets it fit without changing the face.
    QFont markFont = Fonts::Sans();
    markFont.setLetterSpacing(QFont::PercentageSpacing, 95);
    for (int i = 0; i < 5; ++i) {
        auto *roll = new CaptionLabel(frame, tr("Roll"), Qt::AlignHCenter);
        roll->setObjectName(Indexed("lblRoll", i));
        roll->SetForeRgb(Palette::FeltText);
        roll->setFont(markFont);
        roll->setAttribute(Qt::WA_TransparentForMouseEvents);
        lblRoll[std::size_t(i)] = roll;

        auto *keep = new CaptionLabel(frame, tr("Keep"), Qt::AlignHCenter);
        keep->setObjectName(Indexed("lblKeep", i));
        keep->SetForeRgb(Palette::FeltText);
        keep->setFont(markFont);
        keep->setAttribute(Qt::WA_TransparentForMouseEvents);
        lblKeep[std::size_t(i)] = keep;
        roll->hide();
        keep->hide();
    }
    PlaceDieMarks();

    lblPleaseRoll = new CaptionLabel(frame, QString(), Qt::AlignHCenter);
    lblPleaseRoll->setObjectName(QStringLiteral("lblPleaseRoll"));
    lblPleaseRoll->setFont(promptFont);
    lblPleaseRoll->SetForeRgb(Palette::FeltText);
    lblPleaseRoll->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::Place(lblPleaseRoll, 240, 360, 3735, 255);

    lblSelectCategory = new CaptionLabel(frame, TurnModel::Shown(TurnModel::SelectCategoryText), Qt::AlignHCenter);
    lblSelectCategory->setObjectName(QStringLiteral("lblSelectCategory"));
    lblSelectCategory->setFont(promptFont);
    lblSelectCategory->SetForeRgb(Palette::FeltText);
    lblSelectCategory->setAttribute(Qt::WA_TransparentForMouseEvents);
    Twips::Place(lblSelectCategory, 240, 1320, 3735, 255);
    // Nothing is being chosen before the first game has started.
    lblSelectCategory->hide();

    for (int i = 0; i < 5; ++i) {
        auto *die = new DieView(frame);
        die->setObjectName(Indexed("imgDie", i));
        Twips::Place(die, TurnModel::ColumnLeft(i), TurnModel::KeepRow, 615, 615);
        die->SetPicture(ilsDie->ListImages(i + 1), i + 1, false);
        connect(die, &DieView::mouseUp, this, [this, i](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
            imgDie_MouseUp(i, b, m, Twips::FromPx(p.x()), Twips::FromPx(p.y()));
        });
        imgDie[std::size_t(i)] = die;
    }

    // Click areas over each column, above everything else in the tray.
    for (int i = 0; i < 5; ++i) {
        auto *area = new CaptionLabel(frame);
        area->setObjectName(Indexed("lblDie", i));
        Twips::Place(area, 840 * i, 0, 855, 1695);
        connect(area, &CaptionLabel::mouseUp, this, [this, i](Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
            lblDie_MouseUp(i, b, m, Twips::FromPx(p.x()), Twips::FromPx(p.y()));
        });
        // A click area shows nothing: Qt need not even offer it a paint.
        area->setUpdatesEnabled(false);
        lblDie[std::size_t(i)] = area;
    }
}

void frmMain::BuildScoreboard()
{
    fraScoreboard = new CaptionFrame(centralWidget());
    fraScoreboard->setObjectName(QStringLiteral("fraScoreboard"));
    Twips::Place(fraScoreboard, 120, 1920, 4335, 2055);

    for (int k = 1; k <= 13; ++k) {
        const bool left = k <= 6;
        const int row = left ? k : k - 6;
        auto *name = new CaptionLabel(fraScoreboard, tr(CategoryCaptions[k]));
        name->setObjectName(QLatin1String(Categories[k].objectName));
        name->setToolTip(Scoring::CategoryTip(k));
        int nameLeft = left ? 120 : 1320;
        if (k == 3)
            nameLeft = 105;
        if (k == 7)
            nameLeft = 1305;
        const int nameWidth = left ? 615 : (k == 7 || k == 8 ? 1215 : 1335);
        Twips::Place(name, nameLeft, RowTop(row), nameWidth, 255);
        name->SetDrawnByFrame(true);
        CategoryNameLabel[std::size_t(k)] = name;

        auto *cell = new CaptionLabel(fraScoreboard, QString(), Qt::AlignRight);
        cell->setObjectName(Indexed(left ? "lblLeft" : "lblRight", row));
        Twips::Place(cell, left ? 720 : 2520, RowTop(row), 375, 255);
        m_cells[std::size_t(k)] = cell;
        if (left) {
            connect(cell, &CaptionLabel::clicked, this, [this, row] { lblLeft_Click(row); });
        } else {
            connect(cell, &CaptionLabel::clicked, this, [this, row] { lblRight_Click(row); });
        }
    }

    struct Total { CaptionLabel **caption; const char *captionName; const char *text; CaptionLabel **value; const char *valueName; int top; };
    const Total totals[] = {
        {&lblLeftLbl, "lblLeftLbl", QT_TR_NOOP("Left......"), &lblLeftTotal, "lblLeftTotal", 510},
        {&lblRightLbl, "lblRightLbl", QT_TR_NOOP("Right...."), &lblRightTotal, "lblRightTotal", 750},
        {&lblBonusLbl, "lblBonusLbl", QT_TR_NOOP("Bonus.."), &lblBonusTotal, "lblBonusTotal", 990},
        {&lblTotalLbl, "lblTotalLbl", QT_TR_NOOP("Total...."), &lblTotal, "lblTotal", 1470},
    };
    for (const Total &t : totals) {
        *t.caption = new CaptionLabel(fraScoreboard, tr(t.text));
        (*t.caption)->setObjectName(QLatin1String(t.captionName));
        Twips::Place(*t.caption, 3120, t.top, 615, 255);
        (*t.caption)->SetDrawnByFrame(true);
        *t.value = new CaptionLabel(fraScoreboard, QStringLiteral("0"), Qt::AlignRight);
        (*t.value)->setObjectName(QLatin1String(t.valueName));
        Twips::Place(*t.value, 3720, t.top, 375, 255);
    }

    // Where the game stands, in the rows the columns leave free: the round
    // above the totals, the roll below them, the Left section's progress
    // under its six categories. The screen reader hears these in the news.
    const auto standing = [this](const char *name, int left, int top, int width, int height) {
        auto *label = new CaptionLabel(fraScoreboard);
        label->setObjectName(QLatin1String(name));
        label->setProperty("tarnoDecoration", true);
        Twips::Place(label, left, top, width, height);
        return label;
    };
    // Each clear of the rows beside it: the round's ends where the Left
    // total's begins, the lower two begin where Sixes and Total end.
    m_lblRound = standing("lblRound", 3120, RowTop(1), 1155, 240);
    m_lblRollCount = standing("lblRollCount", 3120, RowTop(6) + 255, 1155, 255);
    m_lblLeftProgress = standing("lblLeftProgress", 120, RowTop(6) + 255, 1065, 255);

    // Etched rules between the three columns and above the grand total.
    const QColor dark = Palette::Color(Palette::DarkGrey);
    const QColor light = Palette::Color(Palette::White);
    FrameLine[1] = new RuleLine(fraScoreboard, 1200, 270, 1200, 1935, dark);
    FrameLine[2] = new RuleLine(fraScoreboard, 1215, 270, 1215, 1935, light);
    FrameLine[3] = new RuleLine(fraScoreboard, 3000, 270, 3000, 1935, dark);
    FrameLine[4] = new RuleLine(fraScoreboard, 3015, 270, 3015, 1935, light);
    FrameLine[5] = new RuleLine(fraScoreboard, 3120, 1335, 4095, 1335, dark);
    FrameLine[6] = new RuleLine(fraScoreboard, 3120, 1350, 4095, 1350, light);
    for (int i = 1; i <= 6; ++i)
        FrameLine[std::size_t(i)]->setObjectName(QStringLiteral("Line%1").arg(i));
}

void frmMain::BuildMenus()
{
    auto action = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {}) {
        auto *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!shortcut.isEmpty()) {
            a->setShortcut(shortcut);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        return a;
    };
    auto separator = [](QMenu *menu, const char *name) { menu->addSeparator()->setObjectName(QLatin1String(name)); };
    auto option = [&](QMenu *menu, const char *name, const QString &caption, bool ticked, const QKeySequence &shortcut = {}) {
        auto *a = action(menu, name, caption, shortcut);
        a->setCheckable(true);
        a->setChecked(ticked);
        return a;
    };

    mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    mnuNewGame = action(mnuFile, "mnuNewGame", tr("&New Game"), QKeySequence(Qt::Key_F3));
    // The desktop's usual keys as well; the menu shows the first.
    mnuNewGame->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_N)});
    mnuNewPlayers = action(mnuFile, "mnuNewPlayers", tr("Change &Players..."));
    separator(mnuFile, "mnuDiv1");
    mnuUndo = action(mnuFile, "mnuUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuUndo->setEnabled(false);
    separator(mnuFile, "mnuDivUndo");
    mnuExit = action(mnuFile, "mnuExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuOptions = menuBar()->addMenu(tr("&Options"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOptions->menuAction()->setObjectName(QStringLiteral("mnuOptions"));
    mnuRememberPlayers = option(mnuOptions, "mnuRememberPlayers", tr("&Remember Players"), false);
    mnuKeepGame = option(mnuOptions, "mnuKeepGame", tr("Keep &Unfinished Game"), false);
    separator(mnuOptions, "mnuDiv2");
    mnuUseKeyboard = option(mnuOptions, "mnuUseKeyboard", tr("Use &Keyboard"), false, QKeySequence(Qt::CTRL | Qt::Key_K));
    mnuScoringPreview = option(mnuOptions, "mnuScoringPreview", tr("Show &Scoring Preview"), false, QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuAnimation = option(mnuOptions, "mnuAnimation", tr("&Animate Rolling"), true, QKeySequence(Qt::CTRL | Qt::Key_A));
    BuildCoachMenu();
    // How well the computer's seats play: one of three, like radio buttons.
    mnuComputerStrength = mnuOptions->addMenu(tr("Computer S&trength"));
    mnuComputerStrength->setObjectName(QStringLiteral("mnuComputerStrength"));
    mnuComputerStrength->menuAction()->setObjectName(QStringLiteral("mnuComputerStrength"));
    mnuComputerStrength->setAccessibleName(tr("Computer Strength"));
    auto *strengths = new QActionGroup(mnuComputerStrength);
    strengths->setExclusive(true);
    mnuExpert = option(mnuComputerStrength, "mnuExpert", tr("&Expert"), true);
    mnuCasual = option(mnuComputerStrength, "mnuCasual", tr("&Casual"), false);
    mnuExpertWin = option(mnuComputerStrength, "mnuExpertWin", tr("Expert (plays to &win)"), false);
    strengths->addAction(mnuExpert);
    strengths->addAction(mnuCasual);
    strengths->addAction(mnuExpertWin);
    // How quickly they play, and a way past their turns altogether.
    separator(mnuComputerStrength, "mnuDivPace");
    auto *paces = new QActionGroup(mnuComputerStrength);
    paces->setExclusive(true);
    mnuPaceSlow = option(mnuComputerStrength, "mnuPaceSlow", tr("&Slow"), false);
    mnuPaceNormal = option(mnuComputerStrength, "mnuPaceNormal", tr("&Normal"), true);
    mnuPaceFast = option(mnuComputerStrength, "mnuPaceFast", tr("&Fast"), false);
    for (QAction *a : {mnuPaceSlow, mnuPaceNormal, mnuPaceFast})
        paces->addAction(a);
    separator(mnuComputerStrength, "mnuDivSkip");
    mnuSkipComputers = action(mnuComputerStrength, "mnuSkipComputers", tr("Skip to my turn"),
                              QKeySequence(Qt::CTRL | Qt::Key_Space));
    BuildZoomMenu();
    separator(mnuOptions, "mnuDiv3");
    mnuScoringSummary = action(mnuOptions, "mnuScoringSummary", tr("Scoring Su&mmary..."));
    mnuHighScores = action(mnuOptions, "mnuHighScores", tr("&High Scores..."));

    mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    mnuInstructions = action(mnuHelp, "mnuInstructions", tr("&Contents..."), QKeySequence(Qt::Key_F1));
    separator(mnuHelp, "mnuDiv4");
    mnuAbout = action(mnuHelp, "mnuAbout", tr("&About..."));

    // A checkable action has already reversed its mark when triggered fires;
    // the handlers reverse it themselves, so they run on the plain trigger.
    const auto bind = [this](QAction *a, void (frmMain::*handler)()) {
        connect(a, &QAction::triggered, this, [this, a, handler] {
            if (a->isCheckable())
                a->setChecked(!a->isChecked()); // undo the automatic toggle
            (this->*handler)();
        });
    };
    bind(mnuNewGame, &frmMain::mnuNewGame_Click);
    bind(mnuNewPlayers, &frmMain::mnuNewPlayers_Click);
    bind(mnuExit, &frmMain::mnuExit_Click);
    bind(mnuUndo, &frmMain::mnuUndo_Click);
    bind(mnuKeepGame, &frmMain::mnuKeepGame_Click);
    bind(mnuRememberPlayers, &frmMain::mnuRememberPlayers_Click);
    bind(mnuUseKeyboard, &frmMain::mnuUseKeyboard_Click);
    bind(mnuScoringPreview, &frmMain::mnuScoringPreview_Click);
    bind(mnuAnimation, &frmMain::mnuAnimation_Click);
    bind(mnuScoringSummary, &frmMain::mnuScoringSummary_Click);
    bind(mnuHighScores, &frmMain::mnuHighScores_Click);
    bind(mnuInstructions, &frmMain::mnuInstructions_Click);
    bind(mnuAbout, &frmMain::mnuAbout_Click);
    // The group has ticked the item already; the handlers keep it ticked.
    connect(mnuExpert, &QAction::triggered, this, [this] { mnuExpert_Click(); });
    connect(mnuCasual, &QAction::triggered, this, [this] { mnuCasual_Click(); });
    connect(mnuExpertWin, &QAction::triggered, this, [this] { mnuExpertWin_Click(); });
    connect(mnuPaceSlow, &QAction::triggered, this, [this] { SetComputerPace(ComputerPlayer::PaceChoice::Slow); });
    connect(mnuPaceNormal, &QAction::triggered, this, [this] { SetComputerPace(ComputerPlayer::PaceChoice::Normal); });
    connect(mnuPaceFast, &QAction::triggered, this, [this] { SetComputerPace(ComputerPlayer::PaceChoice::Fast); });
    connect(mnuSkipComputers, &QAction::triggered, this, [this] { m_computer->SkipToPerson(); });
}

void frmMain::CentreOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

// --------------------------------------------------------- key preview

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // Menus being worked with the keyboard keep their arrow keys.
        if (w->window() == this && !QApplication::activePopupWidget() && !qobject_cast<QMenuBar *>(w)) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (Form_KeyDown(key->key(), key->modifiers())) {
                RunFlow();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------ start-up and shut-down

void frmMain::Form_Load()
{
    // The help in the language shown, where it is installed; else the English.
    // Beside the program, or in a system install's data folder.
    const DataLocation::Places places = DataLocation::InstalledPlaces();
    const QString translatedHelp =
        DataLocation::HelpFile(places, tr("Tarno.html", "the file name of the help in this language"));
    m_helpFile = QFileInfo::exists(translatedHelp) ? translatedHelp
                                                   : DataLocation::HelpFile(places, QStringLiteral("Tarno.html"));
    if (!Seams::HelpFilePath().isEmpty())
        m_helpFile = Seams::HelpFilePath();
    CentreOnScreen();
    m_keyboardOffered = false;
    m_turn->SetKeyCursor(2);

    {
        // The window shows at once: a file another program holds is waited
        // for, and the player asked, once it shows (FinishStartUp).
        const modDatabase::NoWait noWait;
        m_stored = modDatabase::ReadSetup();
    }
    ApplyStoredSetup();
    RestoreCoach();
    // After the window shows, or before anything else when it never does.
    QTimer::singleShot(0, this, [this] { FinishStartUp(); });
}

void frmMain::ApplyStoredSetup()
{
    QStringList seats{modCommon::PlaceholderName(1)};
    if (m_stored.options) {
        m_turn->SetOption(TurnModel::RememberPlayers, m_stored.options->RememberPlayers);
        m_turn->SetOption(TurnModel::UseKeyboard, m_stored.options->UseKeyboard);
        m_turn->SetOption(TurnModel::ScoringPreview, m_stored.options->ShowScoringPreview);
        m_turn->SetOption(TurnModel::Animation, m_stored.options->AnimateRolling);
    }
    if (!m_stored.players.isEmpty() && m_turn->OptionOn(TurnModel::RememberPlayers))
        seats = m_stored.players;
    m_startOptions = CurrentOptions();
    m_startPlayers = seats;

    // New seats come with a fresh session.
    m_turn->SetSeats(seats);
    mnuScoringSummary->setEnabled(seats.size() > 1);
    StartNewGame();
}

void frmMain::FinishStartUp()
{
    if (!m_startUpPending || m_unloaded)
        return;
    m_startUpPending = false;
    WatchScreen();
    // Held by another program: wait for it (the wait shows), then ask. The
    // game that began on the defaults starts again on the stored options and
    // players before the player has done anything in it.
    bool retried = false;
    while (!m_stored.read && m_stored.failure == modDatabase::OpenFailure::Busy) {
        m_stored = modDatabase::ReadSetup();
        retried = true;
        if (m_stored.read || m_stored.failure != modDatabase::OpenFailure::Busy)
            break;
        const auto answer = Seams::MsgBox(
            this, tr("Tarno - Data File Busy"),
            Seams::JoinLines(tr("The data file '%1' could not be read:\n"
                                "another program is using it.\n"
                                "\n"
                                "Retry to wait for it again; Cancel plays on without the\n"
                                "stored options and players (nothing of them is changed).")
                                 .arg(modDatabase::DataFileName())),
            QMessageBox::Warning, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
        if (answer != QMessageBox::Retry)
            break;
    }
    if (retried && m_stored.read)
        ApplyStoredSetup();
    // A name stored as bytes that are not text: repaired in the file (in one
    // transaction), and the player told which.
    if (m_stored.read && m_stored.damagedText) {
        bool failed = false;
        const QStringList repaired = modDatabase::RepairDamagedText(&failed);
        if (!repaired.isEmpty()) {
            QStringList lines = tr("Names in the data file '%1' were stored damaged\n"
                                   "and have been repaired; they now read:")
                                    .arg(modDatabase::DataFileName())
                                    .split(QLatin1Char('\n'));
            for (const QString &name : repaired)
                lines.append(QStringLiteral("    ") + name);
            Seams::MsgBox(this, tr("Tarno - Data File Repaired"), Seams::JoinLines(lines),
                          QMessageBox::Information, QMessageBox::Ok);
        }
    }
    RestoreKeptGame();
}

modDatabase::Options frmMain::CurrentOptions() const
{
    modDatabase::Options o;
    o.RememberPlayers = m_turn->OptionOn(TurnModel::RememberPlayers);
    o.UseKeyboard = m_turn->OptionOn(TurnModel::UseKeyboard);
    o.ShowScoringPreview = m_turn->OptionOn(TurnModel::ScoringPreview);
    o.AnimateRolling = m_turn->OptionOn(TurnModel::Animation);
    return o;
}

void frmMain::KeepGame()
{
    // Off, nothing of this is touched.
    if (!m_settings.value(Settings::KeepGame))
        return;
    const Game &game = m_turn->GameState();
    if (KeptGame::InProgress(game))
        KeptGame::Save(game);
    else
        KeptGame::Remove();
}

void frmMain::RestoreKeptGame()
{
    if (!m_settings.value(Settings::KeepGame) || !KeptGame::Exists())
        return;
    QStringList roster;
    if (modDatabase::OpenDataFile(false, modDatabase::Access::Read)) {
        roster = modDatabase::RosterNames();
        modDatabase::CloseDataFile();
    }
    const KeptGame::Taken taken = KeptGame::Take([&roster](const QString &name) { return roster.contains(name); });
    if (taken.game) {
        m_turn->Resume(*taken.game);
        mnuScoringSummary->setEnabled(taken.game->Seats() > 1);
        return;
    }
    QString why;
    switch (taken.refusal) {
    case KeptGame::Refusal::OtherVersion:
        why = tr("It was kept by another version of Tarno.");
        break;
    case KeptGame::Refusal::NotInRoster:
        why = tr("%1 is no longer among the players.").arg(taken.name);
        break;
    case KeptGame::Refusal::Damaged:
    case KeptGame::Refusal::None:
        why = tr("Its file is damaged.");
        break;
    }
    Seams::MsgBox(this, tr("Tarno - Unfinished Game"),
                  Seams::JoinLines({tr("The unfinished game could not be restored and has been removed."), why}),
                  QMessageBox::Warning, QMessageBox::Ok);
}

void frmMain::Form_Unload()
{
    KeepGame();
    const QStringList players = m_turn->GameState().Entries();
    // A file that cannot be opened passes in silence; one that opened and
    // still refused the write after the wait is said, or the player would
    // find the old options at the next start without knowing why.
    const modDatabase::SaveResult saved =
        modDatabase::SaveSetup(CurrentOptions(), players, m_stored, m_startOptions, m_startPlayers);
    if (saved == modDatabase::SaveResult::Failed) {
        Seams::MsgBox(this, tr("Tarno - Data File Error"),
                      Seams::JoinLines(tr("The data file could not be written.\n"
                                           "The options and players were not saved.")),
                      QMessageBox::Critical, QMessageBox::Ok);
    } else if (saved == modDatabase::SaveResult::Saved) {
        // What is stored now is where a later save counts its changes from.
        m_startOptions = CurrentOptions();
        m_startPlayers = players;
        m_stored.read = true;
        m_stored.setupDamaged = false;
        m_stored.storedNames = players;
    }
}

void frmMain::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    // Held for good: nothing of the computer's turn runs after this.
    m_computer->Pause();
    m_computer->Stop();
    m_turn->StopRoll();
    Form_Unload();
    hide();
    Seams::EndProgram();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Unload();
    event->accept();
}

// ------------------------------------------------ the model's questions

void frmMain::ConnectFlow()
{
    // The model's move ends first: no window opens inside it.
    TurnModel *t = m_turn;
    connect(t, &TurnModel::acceptQuestionNeeded, this, [this] { Defer([this] { AskAccept(); }); });
    connect(t, &TurnModel::zeroQuestionNeeded, this, [this](qint16 k) { Defer([this, k] { AskZero(k); }); });
    connect(t, &TurnModel::seatFinished, this, [this](qint16 seat) { Defer([this, seat] { FinishSeat(seat); }); });
    connect(t, &TurnModel::gameFinished, this, [this] { Defer([this] { FinishGame(); }); });
}

void frmMain::AskAccept()
{
    if (m_unloaded)
        return;
    if (Seams::MsgBox(this, tr("Tarno - Confirm"),
                      Seams::JoinLines(tr("No dice selected.\n"
                                          "Are you satisfied with the roll?")),
                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        m_turn->AcceptDice();
}

void frmMain::AskZero(qint16 k)
{
    if (m_unloaded)
        return;
    if (Seams::MsgBox(this, tr("Tarno - Confirm"), tr("Take a zero?"),
                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes)
        m_turn->EnterCategory(k);
}

void frmMain::FinishSeat(qint16 seat)
{
    if (m_unloaded)
        return;
    // The computer keeps no records: no results, statistics or high score.
    if (!m_turn->GameState().IsComputer(seat)) {
        // The next seat waits for these windows, the computer too.
        const ComputerPlayer::Hold hold(m_computer);
        // The results and the high score of one player's end wait once
        // between them for a file another program holds.
        const modDatabase::WaitOnce waitOnce;
        SeatEnd::ShowResults(m_turn->EditGame(), seat, this);
        SeatEnd::CheckHighScore(m_turn->GameState(), seat, this);
        // The table may hold a new entry now.
        m_scoreToBeatRead = false;
    }
    m_turn->PassTurn();
}

void frmMain::FinishGame()
{
    if (m_unloaded)
        return;
    {
        const ComputerPlayer::Hold hold(m_computer);
        if (m_turn->GameState().Seats() > 1) {
            frmSummary summary(this, m_turn->GameState());
            Seams::ShowModal(&summary, this);
        }
        frmNewGame another(this);
        Seams::ShowModal(&another, this);
        if (another.Result() != frmNewGame::NotAnswered)
            m_anotherGame = another.Result();
    }
    if (m_anotherGame == frmNewGame::Yes)
        StartNewGame();
    else if (m_anotherGame == frmNewGame::No)
        Unload();
    else
        ShowPlayersDialog();
}

// ------------------------------------------------------------ commands

void frmMain::mnuNewGame_Click() { StartNewGame(); }

void frmMain::mnuNewPlayers_Click() { ShowPlayersDialog(); }

void frmMain::ShowPlayersDialog()
{
    // The computer's turn stops while the players are chosen; Play starts a
    // new game, Close lets the turn go on from where it stands.
    const ComputerPlayer::Hold hold(m_computer);
    frmPlayers players(this, m_turn->GameState().Entries());
    players.move(x() + (width() - players.width()) / 2, y());
    if (Seams::ShowModal(&players, this) != QDialog::Accepted || players.Chosen().isEmpty())
        return;
    m_turn->SetSeats(players.Chosen());
    mnuScoringSummary->setEnabled(players.Chosen().size() >= 2);
    StartNewGame();
}

void frmMain::mnuExit_Click() { Unload(); }

void frmMain::mnuKeepGame_Click()
{
    // The store holds the preference; the check mark shows it.
    const bool on = !m_settings.value(Settings::KeepGame);
    m_settings.set(Settings::KeepGame, on);
    mnuKeepGame->setChecked(on);
}

void frmMain::mnuUndo_Click()
{
    // The model refuses what may not be undone (the computer's entries among them).
    m_turn->Undo();
    RunFlow();
}

void frmMain::mnuRememberPlayers_Click() { SwitchOption(TurnModel::RememberPlayers); }

void frmMain::mnuScoringPreview_Click()
{
    SwitchOption(TurnModel::ScoringPreview);
    Accessibility::OptionSwitched(m_access, mnuScoringPreview);
    if (m_turn->ChoosingCategory())
        m_turn->RaiseOpenCategories();
}

void frmMain::mnuAnimation_Click()
{
    SwitchOption(TurnModel::Animation);
    Accessibility::OptionSwitched(m_access, mnuAnimation);
}

void frmMain::mnuScoringSummary_Click()
{
    // The game waits for the window, the computer too.
    const ComputerPlayer::Hold hold(m_computer);
    frmSummary summary(this, m_turn->GameState());
    Seams::ShowModal(&summary, this);
}

void frmMain::mnuHighScores_Click()
{
    const ComputerPlayer::Hold hold(m_computer);
    frmHighScores scores(this);
    if (!scores.LoadFailed())
        Seams::ShowModal(&scores, this);
}

void frmMain::mnuInstructions_Click() { HelpViewer::ShowContents(this, m_helpFile); }

void frmMain::mnuAbout_Click()
{
    const ComputerPlayer::Hold hold(m_computer);
    frmAbout about(this);
    Seams::ShowModal(&about, this);
}

void frmMain::mnuExpert_Click() { SetComputerStrength(ComputerPlayer::Strength::Expert); }

void frmMain::mnuCasual_Click() { SetComputerStrength(ComputerPlayer::Strength::Casual); }

void frmMain::mnuExpertWin_Click() { SetComputerStrength(ComputerPlayer::Strength::ExpertWin); }

namespace {

// The strengths in the order of their stored names.
constexpr std::array<ComputerPlayer::Strength, 3> StoredStrengths{
    ComputerPlayer::Strength::Expert, ComputerPlayer::Strength::Casual, ComputerPlayer::Strength::ExpertWin};

} // namespace

void frmMain::SetComputerStrength(ComputerPlayer::Strength strength)
{
    mnuExpert->setChecked(strength == ComputerPlayer::Strength::Expert);
    mnuCasual->setChecked(strength == ComputerPlayer::Strength::Casual);
    mnuExpertWin->setChecked(strength == ComputerPlayer::Strength::ExpertWin);
    m_computer->SetStrength(strength);
    m_settings.set(Settings::ComputerStrength,
                   int(std::find(StoredStrengths.begin(), StoredStrengths.end(), strength) - StoredStrengths.begin()));
}

void frmMain::SetComputerPace(ComputerPlayer::PaceChoice pace)
{
    using Pace = ComputerPlayer::PaceChoice;
    mnuPaceSlow->setChecked(pace == Pace::Slow);
    mnuPaceNormal->setChecked(pace == Pace::Normal);
    mnuPaceFast->setChecked(pace == Pace::Fast);
    m_computer->SetPaceChoice(pace);
    m_settings.set(Settings::ComputerPace, pace == Pace::Slow ? 0 : pace == Pace::Fast ? 2 : 1);
}

void frmMain::LoadComputerStrength()
{
    // The pace likewise: anything but "Slow" or "Fast" is the Normal one.
    {
        using Pace = ComputerPlayer::PaceChoice;
        const int stored = m_settings.value(Settings::ComputerPace);
        const Pace pace = stored == 0 ? Pace::Slow : stored == 2 ? Pace::Fast : Pace::Normal;
        mnuPaceSlow->setChecked(pace == Pace::Slow);
        mnuPaceNormal->setChecked(pace == Pace::Normal);
        mnuPaceFast->setChecked(pace == Pace::Fast);
        m_computer->SetPaceChoice(pace);
    }
    // Nothing stored yet, or a value of no meaning, is the Expert.
    const int stored = m_settings.value(Settings::ComputerStrength);
    const ComputerPlayer::Strength strength =
        stored >= 0 && stored < int(StoredStrengths.size()) ? StoredStrengths[std::size_t(stored)] : ComputerPlayer::Strength::Expert;
    mnuExpert->setChecked(strength == ComputerPlayer::Strength::Expert);
    mnuCasual->setChecked(strength == ComputerPlayer::Strength::Casual);
    mnuExpertWin->setChecked(strength == ComputerPlayer::Strength::ExpertWin);
    m_computer->SetStrength(strength);
}
