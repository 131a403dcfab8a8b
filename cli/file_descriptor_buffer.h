#pragma once
// A stream buffer over a file descriptor that reports every failed read or
// write as an exception carrying the system's reason, instead of the silent
// end of file or failbit of the standard streams: a full disk or a directory
// given as input must not look like success.

#include <array>
#include <streambuf>
#include <string>

namespace stelvaro {

class FileDescriptorBuffer final : public std::streambuf {
 public:
  // `source` names the descriptor in read errors. The descriptor is not
  // closed here: its owner closes it.
  FileDescriptorBuffer(int descriptor, std::string source);
  ~FileDescriptorBuffer() override;
  FileDescriptorBuffer(const FileDescriptorBuffer&) = delete;
  FileDescriptorBuffer& operator=(const FileDescriptorBuffer&) = delete;

 protected:
  int_type underflow() override;
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  void WriteAll(const char* data, std::size_t size);
  void FlushPut();

  int descriptor_;
  std::string source_;
  std::array<char, 1 << 16> input_{};
  std::array<char, 1 << 16> output_{};
};

}  // namespace stelvaro
