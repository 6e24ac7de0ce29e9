#pragma once
// Every C++ heap allocation of the benchmark process is counted.

// Allocations made so far.
long AllocationCount();
