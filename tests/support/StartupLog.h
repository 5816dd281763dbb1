// Every line the game container logs while it starts, in order: the unit tests of the
// container and the end-to-end runs of the real program check the same list.
#pragma once

namespace testsupport {

// Holds the expected startup log as whole lines in logging order, so moving, adding or rewording a
// step in the container means changing this list too. Most steps log a line before and a line
// after the work, framed by the initialization start and finish lines. The wording is not uniform
// and has to be kept as it is: the rendering context ends in "complete." without the d, the
// ImageLoader's closing line drops the word "instance", and the calculation module has an opening
// line but no closing one. Being inline, the array is one object shared by the sources that
// include it.
inline const char* const kContainerStartupLines[] = {
    "APP: GameContainer initialization start.",
    "APP: GameContainer: initializing MPQ's.",
    "APP: GameContainer: initializing MPQ's completed.",
    "APP: GameContainer: initializing Mixer instance.",
    "APP: GameContainer: initializing Mixer instance completed.",
    "APP: GameContainer: initializing ImageLoader instance.",
    "APP: GameContainer: initializing ImageLoader completed.",
    "APP: GameContainer: initializing GameScreen controller.",
    "APP: GameContainer: initializing GameScreen controller completed.",
    "APP: GameContainer: creating ingame rendering context.",
    "APP: GameContainer: creating ingame rendering context complete.",
    "APP: GameContainer: creating cursor manager instance.",
    "APP: GameContainer: creating cursor manager instance completed.",
    "APP: GameContainer: initializing calculation module.",
    "APP: GameContainer: setting up player manager.",
    "APP: GameContainer: setting up player manager completed.",
    "APP: GameContainer: starting game resource manager.",
    "APP: GameContainer: starting game resource manager completed.",
    "APP: GameContainer: starting game menu controller.",
    "APP: GameContainer: starting game menu controller completed.",
    "APP: GameContainer: setting up screen offsets.",
    "APP: GameContainer: setting up screen offsets completed.",
    "APP: GameContainer: creating GameManager instance.",
    "APP: GameContainer: creating GameManager instance completed.",
    "APP: GameContainer: creating RenderManager instance.",
    "APP: GameContainer: creating RenderManager instance completed.",
    "APP: GameContainer: creating MovieManager instance.",
    "APP: GameContainer: creating MovieManager instance completed.",
    "APP: GameContainer: creating TextManager instance.",
    "APP: GameContainer: creating TextManager instance completed.",
    "APP: GameContainer: creating EntityId instance.",
    "APP: GameContainer: creating EntityId instance completed.",
    "APP: GameContainer initialization finished with success.",
};

}  // namespace testsupport
