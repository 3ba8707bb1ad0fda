/*
 * Runs a tabbed dialog whose pages load their values when first activated and store them when
 * left. The sheet keeps the index of the active page in m_current, which is -1 until the first
 * show, and calls OnSetActive and OnKillActive on the pages. A page that refuses in OnKillActive
 * stops both a change of tab and OK. Pages need to be added before the first show, which activates
 * the current one.
 */
#include "dialogs/PropertySheet.h"

#include "dialogs/DialogFrame.h"
#include "dialogs/DialogTemplate.h"
#include "dialogs/TemplateBuilder.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

CPropertyPage::CPropertyPage(int templateId, const QString& caption) : m_caption(caption)
{
    BuildTemplate(templateId, this);
    if (m_caption.isEmpty())
        if (const CDialogTemplate* tmpl = FindTemplate(templateId))
            m_caption = QString::fromStdString(LocalizedTemplate(*tmpl).Caption);
}

void CPropertyPage::OnSetActive()
{
    if (m_initialised)
        return;
    // Set before the call, so that activating the page again from within OnInitDialog does not
    // initialise it twice.
    m_initialised = true;
    OnInitDialog();
}

namespace {

QPushButton* AddButton(QHBoxLayout* row, const QString& text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setProperty(kCtrlIdProperty, id);
    row->addWidget(button);
    return button;
}

} // namespace

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this))
{
    setWindowTitle(caption);
    SetDialogFrame(this, true);
    auto* layout = new QVBoxLayout(this);
    // Holds the dialog at the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_tabs);
    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* ok = AddButton(row, tr("OK"), kIdOk, this);
    QPushButton* cancel = AddButton(row, tr("キャンセル"), kIdCancel, this);
    QPushButton* apply = AddButton(row, tr("適用"), kIdApply, this);
    QPushButton* help = AddButton(row, tr("ヘルプ"), kIdHelp, this);
    layout->addLayout(row);
    ok->setDefault(true);
    apply->setEnabled(false);
    connect(ok, &QPushButton::clicked, this, &CPropertySheet::accept);
    connect(cancel, &QPushButton::clicked, this, &CPropertySheet::reject);
    connect(help, &QPushButton::clicked, this, &CPropertySheet::HelpRequested);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPropertySheet::OnTabChanged);
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    page->m_sheet = this;
    if (m_pages.empty())
        setFont(page->font());
    m_pages.push_back(page);
    // Adding the first tab changes the current index; unblocked, that signal would activate the
    // page before the sheet is shown.
    const QSignalBlocker block(m_tabs);
    m_tabs->addTab(page, page->Caption());
    m_tabs->setCurrentIndex(0);
}

int CPropertySheet::PageIndex(const CPropertyPage* page) const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == page)
            return static_cast<int>(i);
    return -1;
}

CPropertyPage* CPropertySheet::Page(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_pages.size() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

void CPropertySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // True at the first show only, so showing the sheet again does not activate a page anew.
    if (m_current < 0 && !m_pages.empty()) {
        m_current = m_tabs->currentIndex();
        Page(m_current)->OnSetActive();
    }
}

// A page that refuses its values is not left: the tab goes back to it.
void CPropertySheet::OnTabChanged(int index)
{
    // The tab widget has already switched here, while m_current still names the page being left.
    if (CPropertyPage* old = Page(m_current); old && !old->OnKillActive()) {
        // Keeps the return to the old tab from calling this handler again.
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(m_current);
        return;
    }
    m_current = index;
    if (CPropertyPage* page = Page(index))
        page->OnSetActive();
}

void CPropertySheet::accept()
{
    // Only the active page is read back: the others were read when they were left, or were never
    // opened.
    if (CPropertyPage* page = Page(m_current); page && !page->OnKillActive())
        return;
    QDialog::accept();
}
