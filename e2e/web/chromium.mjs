// How the browser checks start Debian's Chromium: headless, without the
// background traffic this machine's closed network refuses, and without
// the sandbox only where it cannot run (as root).
export function chromiumFlags(...more) {
  const flags = ['--no-first-run', '--no-default-browser-check', '--disable-gpu', '--disable-quic',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags.concat(more);
}
