#include "cli/file_descriptor_buffer.h"

#include <cstring>

#include "cli/io_errors.h"
#include "cli/system_io.h"

namespace stelvaro {

FileDescriptorBuffer::FileDescriptorBuffer(int descriptor, std::string source)
    : descriptor_(descriptor), source_(std::move(source)) {
  setg(input_.data(), input_.data(), input_.data());
  setp(output_.data(), output_.data() + output_.size());
}

FileDescriptorBuffer::~FileDescriptorBuffer() {
  // Whatever is still buffered was already reported if it could not be
  // written; a destructor has no one left to tell.
  try {
    FlushPut();
  } catch (const WriteError&) {
  }
}

FileDescriptorBuffer::int_type FileDescriptorBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::size_t got = ReadSome(descriptor_, input_, source_);
  if (got == 0) return traits_type::eof();
  setg(input_.data(), input_.data(), input_.data() + got);
  return traits_type::to_int_type(*gptr());
}

void FileDescriptorBuffer::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    const std::size_t written = WriteSome(descriptor_, std::string_view(data, size));
    data += written;
    size -= written;
  }
}

void FileDescriptorBuffer::FlushPut() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  // Emptied first, so that a failed write is not tried again on destruction.
  setp(output_.data(), output_.data() + output_.size());
  WriteAll(output_.data(), pending);
}

FileDescriptorBuffer::int_type FileDescriptorBuffer::overflow(int_type c) {
  FlushPut();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize FileDescriptorBuffer::xsputn(const char* data, std::streamsize size) {
  const auto length = static_cast<std::size_t>(size);
  if (length <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), data, length);
    pbump(static_cast<int>(length));
    return size;
  }
  // Large pieces go straight out, never copied into the buffer.
  FlushPut();
  if (length < output_.size()) return xsputn(data, size);
  WriteAll(data, length);
  return size;
}

int FileDescriptorBuffer::sync() {
  FlushPut();
  return 0;
}

}  // namespace stelvaro
