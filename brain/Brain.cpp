#include "brain/Brain.h"

#include "brain/BrainSession.h"
#include "brain/DescriptorInput.h"
#include "brain/DescriptorOutput.h"
#include "brain/LineReader.h"

#include <cstring>
#include <new>
#include <ostream>
#include <string_view>
#include <unistd.h>

namespace {

constexpr int STATUS_ENDED = 0;
constexpr int STATUS_FAILED = 1;

// Memory that runs out on the way gets here as std::bad_alloc, when the exception itself could
// be allocated; when it could not, std::terminate ends the brain (see main).
int Converse(CDescriptorInput& input, CDescriptorOutput& output) {
    std::ostream out(&output);
    CLineReader reader(input);
    CBrainSession session;
    CInputLine line;
    while (reader.ReadLine(line)) {
        const bool bGoesOn = session.HandleLine(line, out);
        if (!out.flush())
            return ReportBrainFailure("cannot write standard output", output.Error());
        if (!bGoesOn)
            return STATUS_ENDED;
    }
    if (input.Error() != 0)
        return ReportBrainFailure("cannot read standard input", input.Error());
    return STATUS_ENDED;
}

} // namespace

int ReportBrainFailure(std::string_view problem, int error) {
    CDescriptorOutput errors(STDERR_FILENO);
    std::ostream stream(&errors);
    stream << "pbrain-vornu: " << problem;
    if (error != 0)
        stream << ": " << std::strerror(error);
    stream << '\n';
    stream.flush();
    return STATUS_FAILED;
}

int RunBrain() {
    CDescriptorInput input(STDIN_FILENO);
    CDescriptorOutput output(STDOUT_FILENO);
    try {
        return Converse(input, output);
    } catch (const std::bad_alloc&) {
        return ReportBrainFailure("out of memory");
    }
}
