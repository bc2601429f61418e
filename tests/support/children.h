// Reaching a window's child widgets and actions in tests by the object names they carry.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <type_traits>

namespace support {

/// The child of parent (a window, or anything that points to one) with this object name, at any
/// depth; a missing one stops the run with its name.
template <typename T, typename Parent>
T* Child(const Parent& parent, const QString& name)
{
    const QObject* owner = nullptr;
    if constexpr (std::is_convertible_v<const Parent&, const QObject&>)
        owner = &parent;
    else
        owner = &*parent;
    T* child = owner->template findChild<T*>(name);
    if (!child)
        qFatal("no child named %s", qPrintable(name));
    return child;
}

} // namespace support
