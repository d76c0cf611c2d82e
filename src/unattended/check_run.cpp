/*
 * Runs the source health check without a window. The sources come from the built-in list and the
 * presets saved in the directory. CheckSources reports each finished check through a callback,
 * guarded by a mutex so reports can arrive from several threads. The table is printed once every
 * report is in.
 */
#include "unattended/check_run.h"

#include <mutex>
#include <optional>

#include "health/source_table.h"
#include "storage/own_preset_keys.h"
#include "storage/preset_keys.h"
#include "storage/preset_store.h"
#include "text/encoding.h"
#include "unattended/exit_status.h"

namespace dq {
namespace {

// The built-in sources as repaired in directory, and the chosen custom source as the presets
// hold it; its encoding as saved, UTF-8 (the design state) when never saved.
std::vector<SourceToCheck> SavedSources(const std::string& directory) {
    const PresetStore presets(directory);
    WorkbenchState state;
    state.runDirectory = directory;
    state.sourceName = presets.read(preset::SourceName());
    state.sourceUrl = presets.read(preset::SourceUrl());
    state.sourcePattern = presets.read(preset::SourcePattern());
    const Text utf8 = presets.read(own_preset::Section(), own_preset::CustomSourceUtf8());
    // Every saved value except FlagFalse counts as true.
    return SourcesToCheck(state, utf8 != preset::FlagFalse());
}

}  // namespace

int RunCheckSources(const std::string& directory, std::ostream& out, std::ostream& err) {
    const std::vector<SourceToCheck> sources = SavedSources(directory);
    std::vector<std::optional<SourceCheck>> checks(sources.size());
    std::mutex progress;
    std::size_t done = 0;
    CheckSources(sources, [&](std::size_t index, const SourceCheck& check) {
        // Checks may end in any order; the lock keeps the slot writes, the counter and the
        // progress lines of concurrent reports from interleaving.
        const std::lock_guard lock(progress);
        checks[index] = check;
        err << "checked " << ++done << "/" << sources.size() << " " << AnsiToUtf8(sources[index].name)
            << "\n" << std::flush;
    });
    out << FormatSourceTable(sources, checks) << std::flush;
    int broken = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // A slot with no report, or any custom source, never adds to the count.
        broken += sources[i].builtIn && checks[i] && checks[i]->matchesNothing();
    }
    if (broken > 0) err << broken << " built-in source(s) match nothing\n";
    return broken > 0 ? exit_status::kSourceBroken : exit_status::kDone;
}

}  // namespace dq
