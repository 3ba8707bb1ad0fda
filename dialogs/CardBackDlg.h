#pragma once

#include <QDialog>

class CPaintResources;
class QListWidget;

// "カード裏模様の選択": the twelve backs as small cards in one scrolling row
// on the table colour, the chosen one with a check mark under it. Back 11
// shows the custom back as the application's painting resources hold it.
class CCardBackDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBackCount = 12;

    CCardBackDlg(const CPaintResources& res, int curBackId, QWidget* parent = nullptr);

    // The back chosen on OK (or double click); -1 before, after cancel, or
    // when nothing was selected.
    int ChosenIndex() const { return m_chosen; }
    QListWidget* List() const { return m_list; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* m_list;
    int m_chosen = -1;
};
