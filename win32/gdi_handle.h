/*
 * Holds at most one handle, with null for none. It can be moved but not copied, and a move empties
 * the source, so that one owner alone deletes the object.
 */
#pragma once
// Owns a GDI object (font, brush, bitmap, palette) and deletes it.

#include <windows.h>

#include <utility>

namespace stelvaro {

template <typename Handle>
class GdiHandle {
 public:
  GdiHandle() = default;
  explicit GdiHandle(Handle handle) : handle_(handle) {}
  ~GdiHandle() { Reset(); }
  GdiHandle(GdiHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiHandle& operator=(GdiHandle&& other) noexcept {
    // Without this test a self-move would delete the object it is meant to keep.
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  GdiHandle(const GdiHandle&) = delete;
  GdiHandle& operator=(const GdiHandle&) = delete;

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // Clearing the handle makes a second call, or the destructor after it, do nothing.
  void Reset() {
    if (handle_ != nullptr) DeleteObject(handle_);
    handle_ = nullptr;
  }

 private:
  Handle handle_ = nullptr;
};

}  // namespace stelvaro
