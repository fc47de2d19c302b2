#pragma once

namespace plots {

struct PicturePlan;
struct ScriptOutput;

// Writes the script from its terminal line to its two range lines, for a picture. The title
// names the input and, when the picture shows one image, that image.
void write_script_header(ScriptOutput& script, const PicturePlan& picture);

// Writes what changes from one picture of a script to the next: its output, title and range
// lines, and with the picture before's reference vector gone.
void write_next_picture(ScriptOutput& script, const PicturePlan& picture);

}  // namespace plots
