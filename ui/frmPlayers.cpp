#include "ui/frmPlayers.h"

#include "data/modDatabase.h"
#include "game/Language.h"
#include "ui/NameFilter.h"
#include "ui/DialogSeams.h"
#include "game/modCommon.h"
#include "ui/Controls.h"
#include "ui/RosterModel.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>


namespace {

const QString None = QStringLiteral("< None >");

// The row's placeholder and "< Computer >" are every row's own: choosing one
// takes nothing from the other rows.
bool IsPlaceholder(const QString &entry)
{
    return entry.startsWith(QLatin1String("< Player")) || entry == modCommon::ComputerName();
}

// A seat's list holds the stored forms of its entries, which the rules and
// the data file work with; in another language it shows the placeholders
// translated ("< Player 1 >" as the language writes it).
class ShownEntries : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return modCommon::ShownEntry(QStyledItemDelegate::displayText(value, locale));
    }
};

// The open list of a roster of a million names: the style's list laid over
// the box measures the height of every entry before it opens (seconds), a
// list dropped below the box only the entries it shows.
class DroppedList : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Every entry is one line. The open list is as wide as the widest of the
// entries it shows first (those about the chosen one, and the few on top),
// not of every name in a roster that may hold a million.
class EntryList : public QListView
{
public:
    using QListView::QListView;
    int sizeHintForColumn(int column) const override
    {
        const QAbstractItemModel *entries = model();
        if (!entries)
            return 0;
        const int count = entries->rowCount();
        const int around = currentIndex().isValid() ? currentIndex().row() : 0;
        const int reach = 32;
        const QFontMetrics metrics(font());
        int widest = 0;
        auto measure = [&](int first, int last) {
            for (int i = qMax(0, first); i <= qMin(count - 1, last); ++i)
                widest = qMax(widest, metrics.horizontalAdvance(entries->index(i, column).data().toString()));
        };
        measure(0, 3);
        measure(around - reach, around + reach);
        return widest + 2 * metrics.averageCharWidth() + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    }
};

class SeatList : public QComboBox
{
public:
    explicit SeatList(QWidget *parent)
        : QComboBox(parent)
        , m_translated(Language::Shown().language() != QLocale::English)
    {
        auto *style = new DroppedList;
        style->setParent(this);
        setStyle(style);
        setView(new EntryList(this));
        if (m_translated) {
            setItemDelegate(new ShownEntries(this));
            // The screen reader reads the shown entry, not the stored one.
            setProperty("tarnoShownEntries", true);
        }
    }

    void showPopup() override
    {
        // A name longer than the box shows whole in the open list.
        QAbstractItemView *list = view();
        list->setMinimumWidth(list->sizeHintForColumn(modelColumn())
                              + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
                              + 2 * list->frameWidth());
        QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!m_translated) {
            QComboBox::paintEvent(event);
            return;
        }
        QStylePainter p(this);
        p.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        option.currentText = modCommon::ShownEntry(option.currentText);
        p.drawComplexControl(QStyle::CC_ComboBox, option);
        p.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    bool m_translated;
};

// ---- the lists: each seat's entries and the add/remove box over one roster

SeatEntries *EntriesOf(const QComboBox *list) { return static_cast<SeatEntries *>(list->model()); }

// The index of the first entry of a seat's list that equals the name
// exactly (same characters, same case), or -1.
qint32 FindListItem(const QString &name, const QComboBox *list) { return EntriesOf(list)->Find(name); }

// Editing a row's list by the program is no choice of the user: the list's
// signals stay quiet, so only a change of the selection runs the row rules.
void InsertTop(const QString &entry, QComboBox *list)
{
    const QSignalBlocker quiet(list);
    EntriesOf(list)->InsertTop(entry);
}

void RemoveTop(const QString &entry, QComboBox *list)
{
    const QSignalBlocker quiet(list);
    EntriesOf(list)->RemoveOwn(entry);
}

// A roster name chosen in another row leaves this row's list...
void TakeName(const QString &name, QComboBox *list)
{
    const QSignalBlocker quiet(list);
    EntriesOf(list)->Take(name);
}

// ...and comes back where the codes put it when that row lets it go.
void PutBackName(const QString &name, QComboBox *list)
{
    const QSignalBlocker quiet(list);
    EntriesOf(list)->PutBack(name);
}

// A list over the dialog's own model. Its width is set by the layout;
// measuring every name for a size hint that nothing uses would take longer
// than all the rest, and every entry is one line of text, so the open list
// need not measure each.
void UseEntries(QComboBox *list, QAbstractItemModel *entries)
{
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto *view = qobject_cast<QListView *>(list->view()))
        view->setUniformItemSizes(true);
    const QSignalBlocker quiet(list);
    list->setModel(entries);
    // Filling an empty list selects its first entry; a row starts empty.
    list->setCurrentIndex(-1);
}

void ClearSelection(QComboBox *list)
{
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
}

} // namespace

frmPlayers::frmPlayers(QWidget *owner, const QStringList &current)
    : QDialog(owner)
    , m_current(current)
{
    BuildWindow();
    Form_Load();
}

void frmPlayers::BuildWindow()
{
    setObjectName(QStringLiteral("frmPlayers"));
    setWindowTitle(tr(" Tarno - Change Players"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // The window names its face rather than trusting the platform's default.
    setFont(Fonts::Sans());
    Twips::SetFixedSize(this, 3615, 2685);

    fraCurrentPlayers = new CaptionFrame(this, tr("Selected Players:"));
    fraCurrentPlayers->setObjectName(QStringLiteral("fraCurrentPlayers"));
    Twips::Place(fraCurrentPlayers, 120, 120, 3375, 1095);

    for (int i = 0; i < Rows; ++i) {
        auto *label = new CaptionLabel(fraCurrentPlayers, tr("Player %1:").arg(i + 1));
        label->setObjectName(QStringLiteral("lblPlayer(%1)").arg(i));
        Twips::Place(label, 240, 300 + 360 * i, 975, 255);
        lblPlayer[i] = label;

        auto *row = new SeatList(fraCurrentPlayers);
        row->setObjectName(QStringLiteral("cboPlayer(%1)").arg(i));
        row->setEditable(false);
        row->setToolTip(tr("Select player #%1.").arg(i + 1));
        // For assistive technology. On Linux a list box is read by the entry it
        // shows, and by this name while it shows none.
        row->setAccessibleName(tr("Player %1").arg(i + 1));
        Twips::Place(row, 1800, 240 + 360 * i, 1455, 315);
        cboPlayer[i] = row;

        const bool shown = i < 2;
        label->setVisible(shown);
        row->setVisible(shown);
    }

    fraAddRemove = new CaptionFrame(this, tr("Add/Remove Players"));
    fraAddRemove->setObjectName(QStringLiteral("fraAddRemove"));
    Twips::Place(fraAddRemove, 120, 1335, 3375, 735);

    cboAddRemove = new QComboBox(fraAddRemove);
    cboAddRemove->setObjectName(QStringLiteral("cboAddRemove"));
    cboAddRemove->setEditable(true);
    // The text is what the user typed or picked: Enter adds nothing to the
    // list and nothing is completed behind the user's back.
    cboAddRemove->setInsertPolicy(QComboBox::NoInsert);
    cboAddRemove->setCompleter(nullptr);
    cboAddRemove->setToolTip(tr("Select player to remove, or enter name to add."));
    cboAddRemove->setAccessibleName(tr("Player to add or remove"));
    cboAddRemove->lineEdit()->setAccessibleName(cboAddRemove->accessibleName());
    Twips::Place(cboAddRemove, 120, 270, 1455, 315);
    new NameFilter::KeyFilter(cboAddRemove);
    // Enter in the box adds the name typed there rather than pressing Play,
    // which would start the game and drop the name. The keys arrive at the
    // box; the edit is watched too, for keys sent to it.
    cboAddRemove->installEventFilter(this);
    cboAddRemove->lineEdit()->installEventFilter(this);

    cmdAdd = new QPushButton(tr("&Add"), fraAddRemove);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(tr("Add the player to the list."));
    Twips::Place(cmdAdd, 1680, 270, 615, 315);

    cmdRemove = new QPushButton(tr("&Remove"), fraAddRemove);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdRemove->setToolTip(tr("Remove the selected player from the list."));
    Twips::Place(cmdRemove, 2400, 270, 855, 315);

    // On this platform the program file is not "Tarno.exe": name the real one.
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (program.isEmpty())
        program = QStringLiteral("tarno");
    lblNote = new CaptionLabel(this, tr("Note: to be able to add or remove players, the file 'Tarno.dat' "
                                                    "must exist in the same directory at the program file '%1'. ")
                                    .arg(program));
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->SetWordWrap(true);
    Twips::Place(lblNote, 180, 1410, 3375, 735);
    lblNote->hide();

    cmdPlay = new QPushButton(tr("&Play"), this);
    cmdPlay->setObjectName(QStringLiteral("cmdPlay"));
    cmdPlay->setToolTip(tr("Play with the currently selected players."));
    cmdPlay->setDefault(true);
    Twips::Place(cmdPlay, 2160, 2190, 1335, 375);

    cmdCancel = new QPushButton(tr("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(tr("Play with the previously selected players."));
    Twips::Place(cmdCancel, 720, 2190, 1335, 375);

    QWidget *order[] = {cboPlayer[0], cboPlayer[1], cboPlayer[2], cboPlayer[3], cboPlayer[4], cboPlayer[5],
                        cboPlayer[6], cboPlayer[7], cboAddRemove, cmdAdd, cmdRemove, cmdPlay, cmdCancel};
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    for (int i = 0; i < Rows; ++i)
        lstSelected.append(None);

    for (int i = 0; i < Rows; ++i)
        connect(cboPlayer[i], &QComboBox::currentIndexChanged, this, [this, i] { cboPlayer_Click(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmPlayers::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmPlayers::cmdRemove_Click);
    connect(cmdPlay, &QPushButton::clicked, this, &frmPlayers::cmdPlay_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPlayers::cmdCancel_Click);
}

bool frmPlayers::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == cboAddRemove || watched == cboAddRemove->lineEdit())) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // An empty box has nothing to add: Enter plays, as everywhere else.
        if (enter && !cboAddRemove->currentText().isEmpty() && cmdAdd->isEnabled()) {
            cmdAdd_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPlayers::Form_Load()
{
    // Read access: a write-protected file, or one on a full disk, still lists
    // its roster (adding and removing then say that they could not save).
    RosterList roster;
    if (modDatabase::OpenDataFile(false, modDatabase::Access::Read)) {
        // The shared statistics row is no one to choose, and neither is a
        // name that looks like a placeholder or is blank, however it got
        // into the file: it would pass for a seat's placeholder or "< None >".
        bool damaged = false;
        modDatabase::ReadRoster(roster, &damaged);
        modDatabase::CloseDataFile();
        if (damaged)
            TellRepaired(modDatabase::RepairDamagedText());
        // Readable but not writable: said at once, naming the file, rather
        // than as a file that may be missing or only when a change fails.
        // Without a wait: a file another program holds is not said here.
        const modDatabase::NoWait noWait;
        if (modDatabase::OpenDataFile(false))
            modDatabase::CloseDataFile();
        else if (modDatabase::LastOpenFailure() == modDatabase::OpenFailure::ReadOnly
                 || modDatabase::LastOpenFailure() == modDatabase::OpenFailure::DiskFull)
            Seams::MsgBox(this, tr("Tarno - Data File Error"),
                          Seams::JoinLines((modDatabase::LastOpenFailure() == modDatabase::OpenFailure::ReadOnly
                                                ? tr("The data file '%1' cannot be written: it is write-protected.\n"
                                                     "Players cannot be added or removed.")
                                                : tr("The data file '%1' cannot be written: the disk is full.\n"
                                                     "Players cannot be added or removed."))
                                               .arg(modDatabase::DataFileName())),
                          QMessageBox::Critical);
    } else if (modDatabase::LastOpenFailure() == modDatabase::OpenFailure::Unusable) {
        modDatabase::ShowOpenFailureMessage();
        fraAddRemove->hide();
        lblNote->show();
    } else {
        // There, but held by another program: said as it is. The seats keep
        // the players in play, so that Play and the next exit change nothing
        // the player did not change.
        // Each cause in a whole sentence, so that every language can say it its own way.
        QString text;
        switch (modDatabase::LastOpenFailure()) {
        case modDatabase::OpenFailure::ReadOnly:
            text = tr("The data file '%1' could not be read:\n"
                      "it is write-protected.\n"
                      "Players cannot be added or removed until it is free.");
            break;
        case modDatabase::OpenFailure::DiskFull:
            text = tr("The data file '%1' could not be read:\n"
                      "the disk is full.\n"
                      "Players cannot be added or removed until it is free.");
            break;
        default:
            text = tr("The data file '%1' could not be read:\n"
                      "another program is using it.\n"
                      "Players cannot be added or removed until it is free.");
            break;
        }
        Seams::MsgBox(this, tr("Tarno - Data File Busy"), Seams::JoinLines(text.arg(modDatabase::DataFileName())),
                      QMessageBox::Warning);
        lblNote->SetCaption(tr("Note: the file 'Tarno.dat' is in use by another program; close this "
                               "window and open it again to add or remove players."));
        fraAddRemove->hide();
        lblNote->show();
        for (int j = 1; j <= qMin(int(m_current.size()), Rows); ++j) {
            const QString name = m_current.at(j - 1);
            if (!modDatabase::IsPlaceholderLike(name) && name != modCommon::ComputerName() && roster.Find(name) < 0)
                roster.Insert(name);
        }
    }

    lstPlayers = new RosterModel(std::move(roster), this);
    lstPlayers->setObjectName(QStringLiteral("lstPlayers"));
    for (int i = 0; i < Rows; ++i) {
        m_entries[i] = new SeatEntries(lstPlayers, {modCommon::PlaceholderName(i + 1), modCommon::ComputerName()},
                                       cboPlayer[i]);
        UseEntries(cboPlayer[i], m_entries[i]);
    }
    UseEntries(cboAddRemove, lstPlayers);

    // Each selection runs the row rules, which open the next row and grow the
    // dialog as a user's choice would. A name the row does not offer (a
    // player since removed from the roster, or any name without a data file)
    // gives the seat its placeholder, so that no seat is left blank.
    const int players = qMin(int(m_current.size()), Rows);
    for (int j = 1; j <= players; ++j) {
        QComboBox *row = cboPlayer[j - 1];
        const QString name = m_current.at(j - 1);
        qint32 at = name == None ? -1 : FindListItem(name, row);
        if (at < 0)
            at = FindListItem(modCommon::PlaceholderName(j), row);
        row->setCurrentIndex(at);
    }
}

void frmPlayers::TellRepaired(const QStringList &names)
{
    if (names.isEmpty())
        return;
    QStringList lines = tr("Names in the data file '%1' were stored damaged\n"
                           "and have been repaired; they now read:")
                            .arg(modDatabase::DataFileName())
                            .split(QLatin1Char('\n'));
    for (const QString &name : names)
        lines.append(QStringLiteral("    ") + name);
    Seams::MsgBox(this, tr("Tarno - Data File Repaired"), Seams::JoinLines(lines), QMessageBox::Information);
}

void frmPlayers::AddToRoster(const QString &name)
{
    std::vector<QSignalBlocker> quiet;
    for (QComboBox *row : cboPlayer)
        quiet.emplace_back(row);
    quiet.emplace_back(cboAddRemove);
    lstPlayers->Insert(name);
}

void frmPlayers::RemoveFromRoster(const QString &name)
{
    std::vector<QSignalBlocker> quiet;
    for (QComboBox *row : cboPlayer)
        quiet.emplace_back(row);
    quiet.emplace_back(cboAddRemove);
    lstPlayers->Remove(name);
}

void frmPlayers::GrowLayout(int twips)
{
    const QSize design = Twips::DesignFixedSize(this);
    Twips::SetFixedSize(this, design.width(), design.height() + twips);
    for (QWidget *w : {static_cast<QWidget *>(cmdPlay), static_cast<QWidget *>(cmdCancel),
                       static_cast<QWidget *>(fraAddRemove), static_cast<QWidget *>(lblNote)})
        Twips::SetTop(w, Twips::Top(w) + twips);
    Twips::SetHeight(fraCurrentPlayers, Twips::Height(fraCurrentPlayers) + twips);
}

void frmPlayers::cboPlayer_Click(int index)
{
    QComboBox *row = cboPlayer[index];
    if (row->currentIndex() < 0)
        return;
    const QString chosen = row->currentText();
    const QString old = lstSelected[index];
    if (chosen == old)
        return;

    if (old == None) {
        // An empty row gets its first choice: the next row opens empty.
        for (int j = 0; j < Rows; ++j) {
            if (j != index && !IsPlaceholder(chosen))
                TakeName(chosen, cboPlayer[j]);
        }
        if (index < Rows - 1) {
            QComboBox *next = cboPlayer[index + 1];
            InsertTop(None, next);
            next->show();
            lblPlayer[index + 1]->show();
            if (index > 0)
                GrowLayout(RowGrowth);
            next->setCurrentIndex(0);
        }
        // The row above can no longer be emptied.
        if (index > 1)
            RemoveTop(None, cboPlayer[index - 1]);
    } else if (chosen != None) {
        // One choice replaces another.
        for (int j = 0; j < Rows; ++j) {
            if (j == index)
                continue;
            if (!IsPlaceholder(old))
                PutBackName(old, cboPlayer[j]);
            if (!IsPlaceholder(chosen))
                TakeName(chosen, cboPlayer[j]);
        }
    } else {
        // The last player is taken away: the row below closes.
        for (int j = 0; j < Rows; ++j) {
            if (j != index && !IsPlaceholder(old))
                PutBackName(old, cboPlayer[j]);
        }
        if (index < Rows - 1) {
            QComboBox *next = cboPlayer[index + 1];
            next->hide();
            lblPlayer[index + 1]->hide();
            if (index >= 1)
                GrowLayout(-RowGrowth);
            RemoveTop(None, next);
            ClearSelection(next);
        }
        // The row above becomes the last one that may be emptied.
        if (index > 1)
            InsertTop(None, cboPlayer[index - 1]);
    }
    lstSelected[index] = row->currentText();
}

void frmPlayers::cmdAdd_Click()
{
    QString name = cboAddRemove->currentText();
    while (name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    cboAddRemove->setEditText(name);

    if (name.isEmpty()) {
        Seams::MsgBox(this, tr("Tarno - Please Enter a Name"),
                      Seams::JoinLines(tr("Please enter a name to add.")), QMessageBox::Warning);
        return;
    }
    // The computer's seats show as "Computer 2" and so on: a person of that
    // name would be two seats under one name.
    static const QRegularExpression computerSeat(QStringLiteral("^computer\\s*[0-9]+$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // In another language the seats show in its words ("Ordinateur 2") too.
    const QStringList shownSeat = QCoreApplication::translate("modCommon", "Computer %1").split(QStringLiteral("%1"));
    const QRegularExpression shownComputerSeat(
        shownSeat.size() == 2 ? QStringLiteral("^%1\\s*[0-9]+\\s*%2$")
                                    .arg(QRegularExpression::escape(shownSeat.at(0).trimmed()),
                                         QRegularExpression::escape(shownSeat.at(1).trimmed()))
                              : QStringLiteral("^computer\\s*[0-9]+$"),
        QRegularExpression::CaseInsensitiveOption);
    if (computerSeat.match(name).hasMatch() || shownComputerSeat.match(name).hasMatch()) {
        Seams::MsgBox(this, tr("Tarno - Cannot Add Player"),
                      Seams::JoinLines(tr("Cannot add player; names such as \"Computer 2\"\n"
                                          "are kept for the computer's seats.")),
                      QMessageBox::Warning);
        return;
    }
    if (lstPlayers->Find(name) >= 0) {
        Seams::MsgBox(this, tr("Tarno - Already Have Player"),
                      Seams::JoinLines(tr("Cannot add player; the player already exists.")),
                      QMessageBox::NoIcon);
        return;
    }

    AddToRoster(name);
    // A first entry in an empty list becomes its selection; the typed text stays.
    cboAddRemove->setEditText(name);

    if (!modDatabase::OpenDataFile(false)) {
        Seams::MsgBox(this, tr("Tarno - Cannot Open Data File"),
                      Seams::JoinLines(tr("There is an error in the data file.\n"
                                           "The information will not be saved.")),
                      QMessageBox::Critical);
        return;
    }
    // A name the file refuses (one it already holds under another letter
    // case) stays in the dialog's lists without a word; a file that could
    // not be written is said, as when it could not be opened.
    const modDatabase::RosterChange added = modDatabase::AddRosterName(name);
    modDatabase::CloseDataFile();
    if (added == modDatabase::RosterChange::Failed) {
        Seams::MsgBox(this, tr("Tarno - Cannot Open Data File"),
                      Seams::JoinLines(tr("There is an error in the data file.\n"
                                           "The information will not be saved.")),
                      QMessageBox::Critical);
    }
}

void frmPlayers::cmdRemove_Click()
{
    const QString name = cboAddRemove->currentText();
    if (lstPlayers->Find(name) < 0) {
        Seams::MsgBox(this, tr("Tarno - Cannot Remove"),
                      Seams::JoinLines(tr("Player not found - cannot remove player.")),
                      QMessageBox::Information);
        return;
    }
    for (const QComboBox *row : cboPlayer) {
        if (row->currentText() == name) {
            Seams::MsgBox(this, tr("Tarno - Cannot Remove"),
                          Seams::JoinLines(tr("Cannot remove a player\n"
                                               "that is currently selected.")),
                          QMessageBox::Information);
            return;
        }
    }
    const auto answer = Seams::MsgBox(this, tr("Tarno - Confirm Delete"),
                                      Seams::JoinLines(tr("Are you sure you want to delete\n"
                                                           "this player? All saved information\n"
                                                           "for the player will be lost.")),
                                      QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;

    bool removed = false;
    if (modDatabase::OpenDataFile(false)) {
        removed = modDatabase::RemoveRosterName(name) == modDatabase::RosterChange::Done;
        modDatabase::CloseDataFile();
    }
    if (!removed) {
        Seams::MsgBox(this, tr("Tarno - Cannot Open Data File"),
                      Seams::JoinLines(tr("There is an error in the data file.\n"
                                           "The removal will not be saved.")),
                      QMessageBox::Critical);
    }

    RemoveFromRoster(name);
    // Taking the picked entry out of the list would otherwise show its
    // neighbour's name in the box.
    ClearSelection(cboAddRemove);
    cboAddRemove->setEditText(name);
}

void frmPlayers::cmdPlay_Click()
{
    QStringList chosen;
    for (const QComboBox *row : cboPlayer) {
        const QString entry = row->currentText();
        if (entry == None || entry.isEmpty())
            break;
        chosen.append(entry);
    }
    m_chosen = chosen;
    accept();
}

void frmPlayers::cmdCancel_Click() { reject(); }
