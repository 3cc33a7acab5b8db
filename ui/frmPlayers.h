#pragma once
// The players dialog: chooses the one to eight players of the next game and
// keeps the roster of named players in the data file. Play accepts it with
// the chosen seats in Chosen(); the caller starts the game with them.

#include <QDialog>
#include <QStringList>

#include <array>

class QComboBox;
class QPushButton;
class CaptionFrame;
class CaptionLabel;
class RosterModel;
class SeatEntries;

class frmPlayers : public QDialog
{
    Q_OBJECT
public:
    // Loads the roster and the current seats' entries; the caller places and shows it.
    frmPlayers(QWidget *owner, const QStringList &current);

    // The seats' entries as Play left them, in seat order (empty before Play).
    QStringList Chosen() const { return m_chosen; }

    static constexpr int Rows = 8;
    // What each row from the third on adds to the dialog, in twips.
    static constexpr int RowGrowth = 360;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- controls (each bears its name as objectName; the roster too)
    CaptionFrame *fraCurrentPlayers = nullptr;
    std::array<CaptionLabel *, Rows> lblPlayer{};
    std::array<QComboBox *, Rows> cboPlayer{};
    CaptionFrame *fraAddRemove = nullptr;
    QComboBox *cboAddRemove = nullptr;
    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdRemove = nullptr;
    CaptionLabel *lblNote = nullptr;
    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdCancel = nullptr;
    // The roster, in ascending order of character codes; every list of the
    // dialog shows it (each seat's without the names other seats took).
    RosterModel *lstPlayers = nullptr;
    // Entry i: the choice row i held after its last change ("< None >": empty).
    QStringList lstSelected;

    // ---- event handlers
    void cboPlayer_Click(int index);
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdPlay_Click();
    void cmdCancel_Click();

    void BuildWindow();
    void Form_Load();
    void GrowLayout(int twips);
    void TellRepaired(const QStringList &names);
    // A change of the roster runs with every list's signals quiet: only a
    // change of a row's selection by the user runs the row rules.
    void AddToRoster(const QString &name);
    void RemoveFromRoster(const QString &name);

    std::array<SeatEntries *, Rows> m_entries{};

    QStringList m_current;
    QStringList m_chosen;
};
