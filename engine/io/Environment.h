#pragma once

namespace engine {

// Reads an environment variable (nullptr when unset). Code that consults the environment takes one of
// these, so tests can give it a table instead of the process's environment.
using GetEnvFunction = const char* (*)(const char* name);

// The process's environment.
const char* GetEnv(const char* name);

}  // namespace engine
