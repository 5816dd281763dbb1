// The movie player behind the container's movie port.
#pragma once
#include <functional>
#include <memory>

#include "ports/ManagerPorts.h"

class MovieManager;

class MovieAdapter : public MoviePort {
  public:
    // onRelease runs when the player goes, before it is deleted.
    MovieAdapter(std::unique_ptr<MovieManager> player, std::function<void()> onRelease = {});
    ~MovieAdapter() override;

    MovieManager& player() { return *player_; }

    void queue(std::int32_t movie, bool loop) override;
    void clearQueue() override;
    bool startNext() override;
    void stop() override;
    void update(std::int32_t milliseconds) override;
    void skip() override;

  private:
    std::unique_ptr<MovieManager> player_;
    std::function<void()> onRelease_;
};
