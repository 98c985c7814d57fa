// The page's functions that the web device and the players' storage
// call, written in JavaScript in web/library.js (and, for a player
// holding a phone and the level kept across a reload, web/phone-library.js)
// and linked into the game's script by the browser build.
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

// What the game waits for, for a player holding a phone: the pointer's
// area, the part of the picture that holds the targets (and their
// height), the kind of key (KeyWant::Kind and its limit); the loupe over
// a moving finger and a pinch, from the touch mouse.
void zx_phone_confine(int left, int top, int right, int bottom);
void zx_phone_wait_area(int left, int top, int right, int bottom, int targetHeight);
void zx_phone_want_keys(int kind, int limit);
void zx_phone_loupe(int shown, int x, int y, double pageX, double pageY);
void zx_phone_pinch(double ratio);

// The level in progress, kept by the page apart from the players' files
// (size 0 forgets it), and the page's offer to go on with it, answered
// through zx_resume_answer.
void zx_phone_keep_level(const unsigned char* bytes, int size);
int zx_phone_kept_level_size();
void zx_phone_kept_level_copy(unsigned char* into, int size);
void zx_phone_offer_resume();
void zx_phone_resume_refused(const char* why);
}
