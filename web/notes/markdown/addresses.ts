// Which link addresses a body may carry. Everything else (javascript:, data:, file:, relative paths) is dropped, so
// a body can neither run script nor reach the file system through a link.

const EXTERNAL = /^(?:https?|mailto):/i;
const WEB = /^https?:/i;

export interface AllowedAddress {
  readonly href: string;
  /** Opens in a new browsing context. Mail addresses and routes within the document do not. */
  readonly external: boolean;
  readonly internal: boolean;
}

/** The address as it may be linked, or null when it is not allowed. */
export function allowedAddress(address: string): AllowedAddress | null {
  const href = address.trim();
  if (href.startsWith('#/')) return { href, external: false, internal: true };
  if (EXTERNAL.test(href)) return { href, external: WEB.test(href), internal: false };
  return null;
}
