// What the swap probe records (swap_probe.c); the layout of SWAP_PROBE_FILE.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    double firstSwapMs;  // from the launch to the first frame shown
    double firstLitMs;   // to the first frame shown that is not all black; 0 before it
    unsigned long long swaps;
} SwapProbeStats;

const SwapProbeStats* swapProbeStats(void);

#ifdef __cplusplus
}
#endif
