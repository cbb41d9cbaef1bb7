#pragma once

#include <QObject>

namespace tq {

// The helper object of type T that the toolkit attached to `owner` (one per
// owner at most), found by its type, so that no name can be mistaken for it.
template <class T>
T* attachedHelper(const QObject* owner)
{
    for (QObject* child : owner->children()) {
        if (auto* helper = dynamic_cast<T*>(child))
            return helper;
    }
    return nullptr;
}

} // namespace tq
