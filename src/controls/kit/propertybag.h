#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The saved form of a control: named values that the host keeps with its own state and hands
// back when the control is loaded again, in the order they were first written. Names are compared
// without regard to case; the first spelling written is kept.
class PropertyBag final
{
public:
    // The stored value, or the default when the name is not stored.
    QVariant read(const QString &name, const QVariant &defaultValue) const;
    // Stores the value under the name, replacing an earlier value of that name. A value equal to
    // its default is not stored, and removes an earlier one, so that reading falls back to the
    // default.
    void write(const QString &name, const QVariant &value, const QVariant &defaultValue);
    // Stores the value whatever it is.
    void set(const QString &name, const QVariant &value);

    bool contains(const QString &name) const;
    // The names in the order they were first written.
    QStringList names() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    qsizetype indexOf(const QString &name) const;

    QList<QPair<QString, QVariant>> m_entries;
};
