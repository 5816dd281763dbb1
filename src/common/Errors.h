// The four classes of fatal failure; the application's run loop turns each into a message box and
// an exit code.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>

namespace fileerror {
// A file the game needs could not be read (exit code 4, "File error"). The file it names is
// carried whole, whatever the message's length left of it.
class fileError : public std::runtime_error {
  public:
    explicit fileError(const std::string& message, std::string file = {})
        : std::runtime_error(message), file_(std::move(file)) {}
    // The file at fault; empty when the error names none.
    const std::string& file() const { return file_; }

  private:
    std::string file_;
};
}  // namespace fileerror

namespace gfxerror {
// A graphics step failed (exit code 3, "Graphics error").
class gfxError : public std::runtime_error {
  public:
    explicit gfxError(const std::string& message) : std::runtime_error(message) {}
};
}  // namespace gfxerror

namespace sfxerror {
// A sound step failed after the mixer started (exit code 5, "Sfx error").
class mixerError : public std::runtime_error {
  public:
    explicit mixerError(const std::string& message) : std::runtime_error(message) {}
};
}  // namespace sfxerror

namespace error {
// The game container failed: missing archives, a window-mode change (exit code 2, "Gamecontainer
// error").
class zarvekError : public std::runtime_error {
  public:
    explicit zarvekError(const std::string& message) : std::runtime_error(message) {}
};
}  // namespace error
