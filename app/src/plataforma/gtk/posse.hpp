#pragma once
// Owned references to GLib objects and boxed values: each released once, by
// its own release function, when its holder goes.
#include <memory>

#include <glib-object.h>

namespace app::plataforma {

template <auto Soltar>
struct Soltador {
    template <class T>
    void operator()(T* p) const {
        Soltar(p);
    }
};

// One reference to a T: a GObject, unless another release function is named.
template <class T, auto Soltar = g_object_unref>
using Posse = std::unique_ptr<T, Soltador<Soltar>>;

}  // namespace app::plataforma
