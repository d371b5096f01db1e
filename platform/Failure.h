// Failures carry a message for the error box. Messages are UTF-8, so they read the same whatever
// the system's ANSI code page; the Windows layer converts ANSI parts (paths) when it raises one.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace platform {

class Failure : public std::exception {
 public:
  explicit Failure(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// E, as the failure classes of the form library that these stand in for.

// A file that exists but cannot be opened for reading, or not read whole.
class EFOpenError : public Failure {
 public:
  explicit EFOpenError(const std::string& path) : Failure("ファイル " + path + " は開けません") {}
};

// A registry value that the system refused to set.
class ERegistryException : public Failure {
 public:
  explicit ERegistryException(const std::string& valueName)
      : Failure("'" + valueName + "' の設定に失敗しました") {}
};

}  // namespace platform
