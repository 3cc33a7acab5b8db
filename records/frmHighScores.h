#pragma once
// The ten high scores, best on top, today's entries in bold.

#include <QDialog>

#include <array>

class QDate;
class QDateTime;
class VbFrame;
class QPushButton;
class VbLabel;
class VbLine;

class frmHighScores : public QDialog
{
    Q_OBJECT
public:
    // Loads the list from the data file.
    explicit frmHighScores(QWidget *owner);
    // True when loading failed (the data file could not be opened, its
    // message has been shown); the caller then does not show the window.
    bool LoadFailed() const { return m_loadFailed; }

    // "Mmm. d, yyyy" with the English three-letter month, in any locale.
    static QString FormatDate(const QDate &date);

    static constexpr int Lines = 10;

private:
    void Form_Load();
    void cmdOK_Click();

    bool m_loadFailed = false;
    VbFrame *fraTopTen = nullptr;
    VbLabel *lblNameLbl = nullptr;
    VbLabel *lblScoreLbl = nullptr;
    VbLabel *blbDateLbl = nullptr;
    std::array<VbLine *, 2> m_rule{};
    std::array<VbLabel *, Lines> lblNumbers{};
    std::array<VbLabel *, Lines> lblPlayerName{};
    std::array<VbLabel *, Lines> lblScore{};
    std::array<VbLabel *, Lines> lblDate{};
    QPushButton *cmdOK = nullptr;
};
