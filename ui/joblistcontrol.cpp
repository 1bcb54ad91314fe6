#include "ui/joblistcontrol.h"

#include <QTreeWidget>

namespace {
constexpr int kIdRole = Qt::UserRole + 1;
}

JobListControl::JobListControl(QTreeWidget *view) : m_view(view) {}

bool JobListControl::add(const QString &path)
{
    const quint64 id = m_index.add(path);
    if (id == 0)
        return false;
    auto *item = new QTreeWidgetItem(QStringList{path, QString()});
    item->setData(0, kIdRole, QVariant::fromValue<quint64>(id));
    m_view->addTopLevelItem(item);
    m_items.insert(id, item);
    return true;
}

void JobListControl::removeSelected()
{
    const QList<QTreeWidgetItem *> selected = m_view->selectedItems();
    for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
        const quint64 id = (*it)->data(0, kIdRole).value<quint64>();
        m_index.remove(id);
        m_items.remove(id);
        delete *it;
    }
}

void JobListControl::selectAll()
{
    // Single selection: each selection replaces the last, so the bottom
    // entry ends up selected.
    for (int i = 0; i < m_view->topLevelItemCount(); ++i)
        m_view->setCurrentItem(m_view->topLevelItem(i));
}

QStringList JobListControl::selectedPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_view->topLevelItemCount(); ++i)
        if (m_view->topLevelItem(i)->isSelected())
            paths << m_view->topLevelItem(i)->text(0);
    return paths;
}

QList<quint64> JobListControl::selectedIds() const
{
    QList<quint64> ids;
    for (int i = 0; i < m_view->topLevelItemCount(); ++i)
        if (m_view->topLevelItem(i)->isSelected())
            ids << m_view->topLevelItem(i)->data(0, kIdRole).value<quint64>();
    return ids;
}

QString JobListControl::status(quint64 id) const
{
    const QTreeWidgetItem *item = m_items.value(id);
    return item ? item->text(1) : QString();
}

int JobListControl::count() const
{
    return m_view->topLevelItemCount();
}

void JobListControl::setStatus(quint64 id, const QString &status)
{
    if (QTreeWidgetItem *item = m_items.value(id))
        item->setText(1, status);
}

void JobListControl::clearStatuses()
{
    for (int i = 0; i < m_view->topLevelItemCount(); ++i) {
        m_view->topLevelItem(i)->setText(1, QString());
        m_view->topLevelItem(i)->setToolTip(1, QString());
    }
}
