/*
 * Holds one process-wide pointer, null until the setter is called; replacing it does not delete
 * the previous object.
 */
#include "engine/backends/android_native.h"

namespace engine::backends {

namespace {
AndroidNative*& installed() {
    static AndroidNative* native = nullptr;
    return native;
}
}  // namespace

AndroidNative* androidNative() { return installed(); }
void setAndroidNative(AndroidNative* native) { installed() = native; }

}  // namespace engine::backends
