// The commands of the command-line program. Each takes the words after its name and returns the
// process exit code: 0 success, 1 a wrong use or a failed check, 2 a board file that does not load.
#pragma once

#include <string>
#include <vector>

namespace marelune::cli {

using Arguments = std::vector<std::string>;

int runInfo(const Arguments& args);
int runCheck(const Arguments& args);
int runExport(const Arguments& args);
int runCuts(const Arguments& args);
int runMarks(const Arguments& args);
int runPlans(const Arguments& args);
int runImport(const Arguments& args);
int runRender(const Arguments& args);
int runCompare(const Arguments& args);
int runScale(const Arguments& args);

}  // namespace marelune::cli
