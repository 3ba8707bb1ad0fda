#pragma once

#include <QDialog>
#include <QWidget>

#include <vector>

class QPushButton;
class QTabWidget;
class CPropertySheet;

// One tab of a property sheet, built from a child-window template. Like the
// platform's pages it is filled from its members the first time it becomes
// active and read back when it is left or the sheet is accepted; a page never
// opened keeps the values it was given.
class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    // An empty caption takes the template's own.
    explicit CPropertyPage(int templateId, const QString& caption = {});

    const QString& Caption() const { return m_caption; }
    CPropertySheet* Sheet() const { return m_sheet; }

    // Moves values between the members and the controls; reading back
    // returns false when a value is refused (the page is not left then).
    virtual bool DoDataExchange(bool saveAndValidate) = 0;
    virtual void OnInitDialog() { DoDataExchange(false); }
    virtual void OnSetActive();
    virtual bool OnKillActive() { return !m_initialised || DoDataExchange(true); }

private:
    friend class CPropertySheet;
    QString m_caption;
    CPropertySheet* m_sheet = nullptr;
    bool m_initialised = false;
};

// A tabbed sheet with the standard buttons OK, キャンセル, 適用 (always
// disabled: no page reports changes) and ヘルプ. Opens on the first page.
class CPropertySheet : public QDialog {
    Q_OBJECT
public:
    // Ids of the standard buttons, for FindControl.
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;
    static constexpr int kIdHelp = 9;
    static constexpr int kIdApply = 0x3021;

    explicit CPropertySheet(const QString& caption, QWidget* parent = nullptr);

    // The sheet takes the page; the first page's font becomes the sheet's.
    void AddPage(CPropertyPage* page);
    int PageIndex(const CPropertyPage* page) const;
    CPropertyPage* Page(int index) const;
    QTabWidget* Tabs() const { return m_tabs; }

    // Reads the current page back; a refused value keeps the sheet open.
    void accept() override;

signals:
    void HelpRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnTabChanged(int index);

    QTabWidget* m_tabs;
    std::vector<CPropertyPage*> m_pages;
    int m_current = -1;
};
