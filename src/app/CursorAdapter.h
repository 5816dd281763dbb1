// The cursor manager behind the container's cursor port.
#pragma once
#include <memory>

#include "app/ports/ManagerPorts.h"

// Owns the cursor manager and passes pointer moves and cursor drawing on to it; the reference from
// cursor() is good only while the adapter lives.
class CursorManager;

class CursorAdapter : public CursorPort {
  public:
    explicit CursorAdapter(std::unique_ptr<CursorManager> cursor);
    // Defined in the .cpp, where CursorManager is a complete type, as unique_ptr needs to delete
    // it.
    ~CursorAdapter() override;

    CursorManager& cursor() { return *cursor_; }

    void setPointer(std::int32_t x, std::int32_t y) override;
    void drawCursor() override;
    void drawIcon(std::int32_t n, std::int32_t x, std::int32_t y) override;

  private:
    std::unique_ptr<CursorManager> cursor_;
};
