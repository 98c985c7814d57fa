// zomperix-levels: makes, checks, solves and draws level files, with the
// game's own reader, stone effects, solution check and game screen. Each
// command is a file of its own under tools/; this is the command line
// that holds them.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <new>
#include <string>

#include "reasoning/Parallel.h"
#include "shell/ProgramStop.h"
#include "tools/Command.h"

using namespace zx;
using namespace zx::tools;

int main(int argc, char** argv) {
    Run run;
    CLI::App tool{"Makes, checks, solves and draws Zomperix level files with the game's own rules.", "zomperix-levels"};
    tool.set_version_flag("--version", "zomperix-levels " ZX_VERSION, "Print the version and exit");
    tool.footer(
        "Every file name must be writable in the game's character set (code page 437); outputs are written "
        "whole or not at all. Exit code 2 for a command line or a file name that cannot be taken.");
    tool.add_flag("--time", run.time, "Also print how long the work took");
    tool.add_option_function<int>(
            "--jobs", [](int jobs) { reasoning::SetJobs(jobs); },
            "Work on levels and lock choices with N threads at once (default: the cores); the output is the "
            "same for every N")
        ->type_name("N")
        ->check(CLI::Range(1, 1024).description(""));
    tool.require_subcommand(1);
    // Options of the tool itself may also follow the command.
    tool.fallthrough();
    AddVerify(tool, run);
    AddGenerate(tool, run);
    AddRender(tool, run);
    AddSolve(tool, run);
    AddGrade(tool, run);
    AddIcon(tool, run);
    tool.failure_message([](const CLI::App* app, const CLI::Error& e) {
        std::string command = "zomperix-levels";
        for (const CLI::App* sub : app->get_subcommands()) command += " " + sub->get_name();
        return "zomperix-levels: " + std::string(e.what()) + "\nRun '" + command + " --help' for more information.\n";
    });
    // CLI11 would only say that a command is missing.
    for (int i = 1; i < argc; ++i) {
        // --jobs takes a value of its own.
        if (std::string(argv[i]) == "--jobs") {
            ++i;
            continue;
        }
        if (argv[i][0] == '-') continue;
        bool known = false;
        for (const CLI::App* command : tool.get_subcommands([](CLI::App*) { return true; })) {
            known = known || command->get_name() == argv[i];
        }
        if (!known) {
            std::fprintf(stderr,
                         "zomperix-levels: unknown command %s\nRun 'zomperix-levels --help' for more "
                         "information.\n",
                         argv[i]);
            return 2;
        }
        break;
    }
    try {
        tool.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return tool.exit(e) == 0 ? 0 : 2;
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "zomperix-levels: out of memory\n");
        return 1;
    }
    return run.exitCode;
}
