/*
 * Keeps named values in the order they were first stored, as a list of pairs, and finds each one
 * with indexOf's linear, case-insensitive search; read, write, set and contains all go through
 * that search. set replaces a value in place, so the first spelling and position of a name are
 * kept.
 */
#include "controls/kit/propertybag.h"

QVariant PropertyBag::read(const QString &name, const QVariant &defaultValue) const
{
    const qsizetype index = indexOf(name);
    return index >= 0 ? m_entries.at(index).second : defaultValue;
}

void PropertyBag::write(const QString &name, const QVariant &value, const QVariant &defaultValue)
{
    // A value equal to its default removes the entry, so read then returns whatever default its
    // caller passes.
    if (value == defaultValue) {
        if (const qsizetype index = indexOf(name); index >= 0)
            m_entries.removeAt(index);
        return;
    }
    set(name, value);
}

void PropertyBag::set(const QString &name, const QVariant &value)
{
    if (const qsizetype index = indexOf(name); index >= 0)
        m_entries[index].second = value;
    else
        m_entries.append({name, value});
}

bool PropertyBag::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QStringList PropertyBag::names() const
{
    QStringList result;
    for (const auto &entry : m_entries)
        result.append(entry.first);
    return result;
}

qsizetype PropertyBag::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
