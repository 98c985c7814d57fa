// Where the 640 x 480 picture goes in an area of the given size (device
// pixels), the same rule as the window's: a whole factor where it fills
// the limiting side (or wholeOnly, down to 1), otherwise the largest 4:3
// that fits, sharp scaled. `whole` is the factor, or 0 when sharp scaled.
export function fitPicture(areaWidth, areaHeight, wholeOnly) {
  const width = Math.max(areaWidth, 1), height = Math.max(areaHeight, 1);
  const whole = Math.min(Math.floor(width / 640), Math.floor(height / 480));
  const widthLimits = width * 480 <= height * 640;
  const fills = widthLimits ? whole * 640 === width : whole * 480 === height;
  const fit = {};
  if (whole >= 1 && (wholeOnly || fills)) {
    fit.whole = whole;
    fit.width = 640 * whole;
    fit.height = 480 * whole;
  } else {
    fit.whole = 0;
    fit.width = widthLimits ? width : Math.floor(height * 640 / 480);
    fit.height = widthLimits ? Math.floor(width * 480 / 640) : height;
  }
  fit.x = Math.floor((width - fit.width) / 2);
  fit.y = Math.floor((height - fit.height) / 2);
  return fit;
}
