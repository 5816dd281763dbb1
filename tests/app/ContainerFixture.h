// A game container started on test doubles, in a temporary folder with its own run log.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/ContainerDoubles.h"
#include "app/GameContainer.h"
#include "app/GameManager.h"
#include "app/InputSpies.h"
#include "common/Log.h"
#include "common/Singletons.h"
#include "ports/GameOptions.h"
#include "support/SizedPicture.h"
#include "support/TempDir.h"
#include "ui/MessagePanel.h"
#include "ui/PanelManager.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/UiArtCache.h"

class ContainerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        singletons::destroyAll();
        GameOptions::instance() = GameOptions{};
        Log::open();
        installMenuPictures();
    }

    // Menu pictures of the right size without textures: no window is needed.
    static void installMenuPictures() {
        ResourceManager::instance().setUiArtCache(std::make_unique<UiArtCache>(
            [](const std::string&, bool) { return testsupport::sizedPicture(640, 480); }));
    }
    void TearDown() override {
        container.reset();
        singletons::destroyAll();
        Log::close();
    }

    // Spies must be in place before the container creates the real managers.
    void useSpies() {
        singletons::Holder<MenuController>::install(new spies::Menus(calls));
        singletons::Holder<PanelManager>::install(panels = new spies::Panels(calls));
        singletons::Holder<PlayerController>::install(controller = new spies::Controller(calls));
    }

    void start(std::int32_t width = 1024, std::int32_t height = 768) {
        container = std::make_unique<GameContainer>(window, factory);
        container->setDisplaySettings({{width, height, 32, true}, {800, 600, 32, false}}, 0, false,
                                      60);
        container->initialize();
    }

    // Starts and lets the intro sequence end, leaving the title screen out of game.
    void startAtTitle() {
        start();
        container->onMovieFinished();
        calls.clear();
        factory.journal.clear();
    }

    // Puts the game manager in a state without a level.
    void setState(std::int32_t state) { GameManager::instance().state = state; }

    std::vector<std::string> logLines(const std::string& prefix) const {
        std::istringstream in(testsupport::readFile("log.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        }
        return lines;
    }

    // The message box up now, its lines joined again; empty when none is up.
    static std::string noticeShown() {
        auto* notice = dynamic_cast<MessagePanel*>(
            PanelManager::instance().panel(PanelManager::kPopupTextSlot));
        std::string text;
        if (notice) {
            for (const std::string& line : notice->lines()) text += line;
        }
        return text;
    }

    testsupport::TempDir dir;
    doubles::Factory factory;
    doubles::Window window;
    spies::Calls calls;
    spies::Panels* panels = nullptr;
    spies::Controller* controller = nullptr;
    std::unique_ptr<GameContainer> container;
};
