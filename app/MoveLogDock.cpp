#include "app/MoveLogDock.h"

#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/MoveLog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>

namespace {

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

} // namespace

CMoveLogDock::CMoveLogDock(const CZelDoc& doc, QWidget* parent)
    : QDockWidget(Text(IDS_MOVES), parent), m_doc(doc), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("Moves")); // the bar layout keeps it by this name
    m_list->setAccessibleName(Text(IDS_MOVES));
    m_list->setWordWrap(true);
    m_list->setUniformItemSizes(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* copy = new QAction(Text(IDS_COPY), m_list);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &CMoveLogDock::Copy);
    m_list->addAction(copy);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    setWidget(m_list);
}

void CMoveLogDock::Copy() const
{
    if (!m_lines.isEmpty())
        QApplication::clipboard()->setText(LogText() + QLatin1Char('\n'));
}

void CMoveLogDock::CardMoved(const CCard&, const CCardPile&, const CCardPile&) { Refresh(); }

// A match taken up tells its deal with the turn it stood at.
void CMoveLogDock::TurnBegins(int, unsigned) { Refresh(); }

// The human's cards put down have left its pile by now: the lines so far stay.
void CMoveLogDock::DealEnded(unsigned dealNo) { Show(m_lines + QStringList{MoveLog::EndLine(m_doc, dealNo)}); }

void CMoveLogDock::Refresh()
{
    if (m_doc.App().bPlaying)
        Show(MoveLog::DealLines(m_doc));
}

// Lines that only add to the list are appended, so that the reader's place
// and the selection stay; any other change is a new deal.
void CMoveLogDock::Show(const QStringList& lines)
{
    if (lines == m_lines)
        return;
    const bool extends = lines.size() > m_lines.size() && lines.mid(0, m_lines.size()) == m_lines;
    const int current = m_list->currentRow();
    const bool following = !extends || current < 0 || current == m_list->count() - 1;
    if (!extends)
        m_list->clear();
    for (qsizetype i = extends ? m_lines.size() : 0; i < lines.size(); ++i)
        m_list->addItem(lines[i]);
    m_lines = lines;
    if (following && m_list->count() > 0) {
        m_list->setCurrentRow(m_list->count() - 1);
        m_list->scrollToBottom();
    }
}
