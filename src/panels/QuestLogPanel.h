// The quest log panel (Q, left dock): the names of the quests the hero has started and not
// finished, and the spoken line of one of them replayed in the shared speech box.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "hero/QuestLog.h"
#include "ui/OptionCursor.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

class SpeechTextBox;

class QuestLogPanel : public Panel {
  public:
    static constexpr std::int32_t kListSize = 40;
    // The cursor index that selects nothing.
    static constexpr std::int32_t kNoSelection = 39;
    static constexpr std::int32_t kRowsShown = 9;
    static constexpr std::int32_t kQuestPicture = 15;    // "data\quest.cel"
    static constexpr std::int32_t kTextBoxPicture = 19;  // "data\textbox.cel"

    // The hero's quest log; the box is the program's shared one unless a test hands its own.
    explicit QuestLogPanel(QuestLog& quests, SpeechTextBox* box = nullptr);
    ~QuestLogPanel() override;

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent& event) override;
    bool onKeyDown(const KeyEvent& event) override;
    bool onMouseUp() override { return closeOnMouseUp(); }
    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;
    void renderMask(RenderContext*) override { renderFrameMask(); }
    void onOpen() override;
    void onClose() override;
    void onNewGame() override { onClose(); }
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override;

    // Replays the selected quest's line; nothing when no entry is selected.
    void openQuestText();

    const std::vector<QuestState>& list() const { return list_; }
    std::int32_t firstRow() const { return firstRow_; }
    std::int32_t index() const { return cursor_.index(); }
    bool textShown() const { return textShown_ != 0; }
    Rect rowRect(std::int32_t row) const { return rows_[static_cast<std::size_t>(row)]; }

  private:
    std::int32_t enabledCount() const;
    void up();
    void down();
    void closeText();

    QuestLog& quests_;
    SpeechTextBox* box_;
    std::array<std::uint8_t, kListSize> rowEnabled_{};
    OptionCursor cursor_;
    std::int32_t firstRow_ = 0;
    std::int32_t textShown_ = 0;
    std::array<Rect, 11> rows_{};
    std::array<std::int32_t, 6> textBoxRect_{};
    std::vector<QuestState> list_;
};
