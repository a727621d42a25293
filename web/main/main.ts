import '../records/zod';
import '../assets/styles/global.css';
import { mount } from 'svelte';
import Root from './Root.svelte';
import { listenForCloseRequest } from './close-request';

const target = document.getElementById('app');
if (!target) throw new Error('The page has no #app element to mount the workspace on.');

listenForCloseRequest(window);
mount(Root, { target });
