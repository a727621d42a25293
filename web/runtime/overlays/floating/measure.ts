// The size a floating panel would take without its height limit, read by lifting the limit for a moment.

export function naturalSize(panel: HTMLElement): { width: number; height: number } {
  const limit = panel.style.maxHeight;
  panel.style.maxHeight = 'none';
  const size = { width: panel.offsetWidth, height: panel.offsetHeight };
  panel.style.maxHeight = limit;
  return size;
}
