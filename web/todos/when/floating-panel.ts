// What the floating panel needs to know about the page around it.

/** Menus, pickers and toasts float above the panel: a press there is not a press outside it. */
export function isInsideOverlay(element: Element): boolean {
  return (
    element.closest(
      '[data-menu], [role="menu"], .orbo-menu-panel, .orbo-picker-panel, .orbo-toast, .orbo-floating-panel',
    ) != null
  );
}

/** The panel's natural size, read by lifting its height limit for a moment. */
export function panelSize(panel: HTMLElement): { width: number; height: number } {
  const limit = panel.style.maxHeight;
  panel.style.maxHeight = 'none';
  const size = { width: panel.offsetWidth, height: panel.offsetHeight };
  panel.style.maxHeight = limit;
  return size;
}
