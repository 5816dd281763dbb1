// The fixed text of the credits roll; "*" ends a line, two in a row leave an empty one.
#pragma once

const char* creditsText();
