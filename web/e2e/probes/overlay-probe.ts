// The entry of the overlay probe page (end-to-end tests only).
import '../../assets/styles/global.css';
import { mount } from 'svelte';
import OverlayProbe from './OverlayProbe.svelte';

const target = document.getElementById('app');
if (target) mount(OverlayProbe, { target });
