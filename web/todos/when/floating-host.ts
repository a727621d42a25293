import { mount, unmount, type Component } from 'svelte';

// Mounts one floating popover at a time on the page (the When picker, the add-reminder popover): opening one
// closes the one before.

let closeOpen: (() => void) | null = null;

/** Shows the component with its props and an `onclose` that removes it; returns that same close. */
export function showFloating<Props extends { onclose: () => void }>(
  component: Component<Props>,
  props: Omit<Props, 'onclose'>,
  target: HTMLElement = document.body,
): () => void {
  closeOpen?.();
  let shown: ReturnType<typeof mount> | null = null;
  const close = (): void => {
    if (!shown) return;
    const closing = shown;
    shown = null;
    if (closeOpen === close) closeOpen = null;
    // Not inside the popover's own event handler, which is still running.
    queueMicrotask(() => void unmount(closing));
  };
  shown = mount(component, { target, props: { ...props, onclose: close } as Props });
  closeOpen = close;
  return close;
}
