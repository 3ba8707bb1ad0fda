/*
 * Runs the application unless the arguments already yield an exit code.
 */
#include "app/CommandLine.h"
#include "app/ZelApp.h"

int main(int argc, char** argv)
{
    // An answer of 0 returns too.
    if (const std::optional<int> answered = CommandLine::Answer(argc, argv))
        return *answered;
    CZelApp app(argc, argv);
    return app.Run();
}
