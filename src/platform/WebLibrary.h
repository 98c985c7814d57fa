// The page's functions that the web device and the players' storage
// call, written in JavaScript in web/library.js and linked into the
// game's script by the browser build.
#pragma once

extern "C" {

// The canvas and its picture.
int zx_web_open(const char* selector);
int zx_web_keys_are_games();
void zx_web_present(const unsigned char* rgba);
int zx_web_logging();
void zx_web_log_present(unsigned hash);
int zx_web_canvas_x(double clientX);
int zx_web_canvas_y(double clientY);
void zx_web_close_display();
void zx_web_end(int exitCode, const char* message);
void zx_web_toggle_fullscreen();

// Waits, giving the browser its turn (asynchronous: Asyncify unwinds
// the game's stack across them).
void zx_web_wake();
void zx_web_wait(double timeoutMs);

// The players' folder in the browser's storage.
void zx_storage_start(const char* path);
int zx_storage_finish(char* message, int size);
int zx_storage_store(char* message, int size);
}
