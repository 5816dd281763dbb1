// The program's entry point (SDL_main on Windows): opens the run log, runs the application,
// deletes the process-wide managers and closes the log.
#include <SDL.h>

#include "app/Application.h"
#include "app/GameManagers.h"
#include "app/StartupChoices.h"
#include "common/Log.h"
#include "common/Singletons.h"
#include "platform/SdlVideo.h"

int main(int argc, char* argv[]) {
    Log::open();
    int code = 0;
    {
        platform::SdlVideo video;
        GameManagers managers;
        SettingsFile settings;
        Application application(video, managers, &settings);
        code = application.run(startup::parseOptions(argc, argv));
    }
    singletons::destroyAll();
    Log::close();
    return code;
}
