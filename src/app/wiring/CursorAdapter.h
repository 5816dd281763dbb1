// The cursor manager behind the container's cursor port.
#pragma once
#include <memory>

#include "ports/ManagerPorts.h"

// Puts an owned cursor manager behind the cursor port, so that callers can work without knowing
// the manager's type.
class CursorManager;

class CursorAdapter : public CursorPort {
  public:
    // The pointer must not be null, because the calls use it without a test.
    explicit CursorAdapter(std::unique_ptr<CursorManager> cursor);
    // Defined in the source file, where CursorManager is a complete type, as deleting through
    // unique_ptr requires.
    ~CursorAdapter() override;

    CursorManager& cursor() { return *cursor_; }

    void setPointer(std::int32_t x, std::int32_t y) override;
    void drawCursor() override;
    void drawIcon(std::int32_t n, std::int32_t x, std::int32_t y) override;
    void drawItemIcon(std::int32_t n, std::int32_t x, std::int32_t y, bool outline,
                      const Color& tint, const Color& outlineColour,
                      std::int32_t colourMixId) override;
    void holdIcon(std::int32_t n, const Color& tint, bool outline, const Color& outlineColour,
                  std::int32_t colourMixId) override;
    void resetState() override;

  private:
    std::unique_ptr<CursorManager> cursor_;
};
