#pragma once

struct AppState;

// Sets the four shared texts; msgTitle goes back to its bare form.
void InitMessages(AppState &state);
