// The rows of the benchmark table, the same for every benchmark binary: what
// was measured, the program's figure, the reference's, their ratio, and the
// target for the ratio where there is one.
#pragma once

#include <cstdio>

inline void ReportHeader()
{
    std::printf("%-50s %12s %12s %8s  %s\n", "measure (median)", "Odpornik", "reference", "ratio",
                "target");
}

// target <= 0: the ratio has no target.
inline void ReportRow(const char* measure, double program, double reference, double target = 0)
{
    const double ratio = program / reference;
    std::printf("%-50s %12.2f %12.2f %7.2fx", measure, program, reference, ratio);
    if (target > 0)
        std::printf("  target %.2fx: %s", target, ratio <= target ? "met" : "missed");
    std::printf("\n");
    std::fflush(stdout);
}
