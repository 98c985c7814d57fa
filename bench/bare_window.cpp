// The baseline the window figures are measured beside: a bare SDL2
// window with the game's SDL settings and none of the game. It shows the
// dedication's first line, waits in SDL_WaitEvent with the system's
// pointer, and answers a left press by showing a light blue box in the
// first cell and a right press by taking it away, presenting only when
// the picture changes. SIGTERM ends it through SDL's own handler.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "shell/Cp437.h"
#include "shell/Surface.h"

namespace {

using zx::operator""_cp;

void Show(SDL_Renderer* renderer, SDL_Texture* texture, const zx::Surface& picture, std::vector<std::uint32_t>& argb) {
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | zx::kPalette[picture.Pixels()[i] & 0x0F];
    SDL_UpdateTexture(texture, nullptr, argb.data(), zx::kScreenWidth * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, zx::kScreenWidth,
                                          zx::kScreenHeight, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) return 1;
    SDL_RenderSetLogicalSize(renderer, zx::kScreenWidth, zx::kScreenHeight);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             zx::kScreenWidth, zx::kScreenHeight);
    if (texture == nullptr) return 1;

    zx::Surface picture;
    picture.SetPenColour(zx::Yellow);
    picture.DrawText(232, 160, "Dieses Spiel ist Herrn"_cp);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(zx::kScreenWidth) * zx::kScreenHeight);
    Show(renderer, texture, picture, argb);

    SDL_Event event;
    while (SDL_WaitEvent(&event) == 1) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        }
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            const std::uint64_t before = picture.Version();
            picture.SetFill(zx::SolidFill, event.button.button == SDL_BUTTON_LEFT ? zx::LightBlue : zx::Black);
            picture.FillBox(8, 8, 30, 26);
            if (picture.Version() != before) Show(renderer, texture, picture, argb);
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
