#include "ui/joblistcontrol.h"

#include <QSet>
#include <QTreeWidget>

#include <algorithm>

namespace {
constexpr int kIdRole = Qt::UserRole + 1;
}

JobListControl::JobListControl(QTreeWidget *view) : m_view(view) {}

QTreeWidgetItem *JobListControl::makeItem(quint64 id, const QString &path)
{
    auto *item = new QTreeWidgetItem(QStringList{path, QString()});
    item->setData(0, kIdRole, QVariant::fromValue<quint64>(id));
    m_items.insert(id, item);
    return item;
}

void JobListControl::forget(QTreeWidgetItem *item)
{
    const quint64 id = item->data(0, kIdRole).value<quint64>();
    m_index.remove(id);
    m_items.remove(id);
}

bool JobListControl::add(const QString &path)
{
    const quint64 id = m_index.add(path);
    if (id == 0)
        return false;
    m_view->addTopLevelItem(makeItem(id, path));
    return true;
}

qsizetype JobListControl::addPaths(const QStringList &paths)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(paths.size());
    for (const QString &path : paths)
        if (const quint64 id = m_index.add(path))
            items << makeItem(id, path);
    m_view->addTopLevelItems(items);
    return items.size();
}

void JobListControl::reserve(qsizetype count)
{
    if (count <= m_items.capacity())
        return;
    m_index.reserve(count);
    m_items.reserve(count);
}

void JobListControl::removeSelected()
{
    const int total = m_view->topLevelItemCount();
    const QList<QTreeWidgetItem *> selected = m_view->selectedItems();
    if (selected.isEmpty())
        return;
    if (selected.size() == total) {
        clear();
        return;
    }
    // Deleting items one by one costs a search of the list each; taking them
    // all out and putting the others back is linear however many go.
    const QSet<QTreeWidgetItem *> doomed(selected.cbegin(), selected.cend());
    int firstRemoved = total;
    QList<QTreeWidgetItem *> all = m_view->invisibleRootItem()->takeChildren();
    QList<QTreeWidgetItem *> kept;
    kept.reserve(all.size() - selected.size());
    for (int row = 0; row < all.size(); ++row) {
        QTreeWidgetItem *item = all[row];
        if (doomed.contains(item)) {
            firstRemoved = std::min(firstRemoved, row);
            forget(item);
            delete item;
        } else {
            kept << item;
        }
    }
    m_view->addTopLevelItems(kept);
    // As in a file manager: the entry that moved up into the gap is current.
    if (!kept.isEmpty()) {
        QTreeWidgetItem *next = kept.value(firstRemoved, kept.constLast());
        m_view->setCurrentItem(next, 0, QItemSelectionModel::NoUpdate);
    }
}

void JobListControl::clear()
{
    m_view->clear();
    m_index.clear();
    m_items.clear();
}

void JobListControl::selectAll()
{
    m_view->selectAll();
}

QStringList JobListControl::selectedPaths() const
{
    QStringList paths;
    for (int i = 0; i < m_view->topLevelItemCount(); ++i)
        if (m_view->topLevelItem(i)->isSelected())
            paths << m_view->topLevelItem(i)->text(0);
    return paths;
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
    for (int i = 0; i < m_view->topLevelItemCount(); ++i)
        m_view->topLevelItem(i)->setText(1, QString());
}
