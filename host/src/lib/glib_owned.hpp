#pragma once

// Owning handles for GLib's reference-counted and allocated values, so that each is released once,
// whatever happens: GObjects (`Owned<T>`), strings GLib hands over (`OwnedText`) and main loops.

#include <glib-object.h>

#include <memory>

namespace sorn {

template <class T>
struct GObjectUnref {
  void operator()(T* object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, GObjectUnref<T>>;

struct GFreeDeleter {
  void operator()(gchar* text) const { g_free(text); }
};
using OwnedText = std::unique_ptr<gchar, GFreeDeleter>;

struct MainLoopUnref {
  void operator()(GMainLoop* loop) const { g_main_loop_unref(loop); }
};
using OwnedLoop = std::unique_ptr<GMainLoop, MainLoopUnref>;

}  // namespace sorn
